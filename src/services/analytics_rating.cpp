// Analytics screen views and events, and the store-rating prompt.
#include <fmt/format.h>

#include "services/mobile_ads.h"

namespace bw {

// Has to succeed before trackScreen and trackEvent send anything; on an unsupported platform
// analyticsStarted_ stays as it was and both return early.
void MobileAdsAndInapps::initTrack() {
    platform::Analytics& a = plugins_.analytics;
    if (!a.isSupported()) {
        log("Analytics is not supported on this platform");
        return;
    }
    log("Starting analytics");
    a.createTracker(config_.trackingId);
    // Set only after createTracker, so the flag implies that a tracker exists.
    analyticsStarted_ = true;
    a.sendScreen("starting game");
    a.dispatch();
    log("Analytics version: " + a.version());
}

void MobileAdsAndInapps::trackScreen(const std::string& name) {
    // Before the tracker exists there is nobody to send to.
    if (!plugins_.analytics.isSupported() || !analyticsStarted_) return;
    plugins_.analytics.sendScreen(name);
    plugins_.analytics.dispatch();
}

// Unlike trackScreen, this queues the event without asking for a dispatch itself.
void MobileAdsAndInapps::trackEvent(const std::string& category, const std::string& action,
                                    const std::string& label) {
    if (!plugins_.analytics.isSupported() || !analyticsStarted_) return;
    log(fmt::format("{} {} {}", category, action, label));
    plugins_.analytics.sendEvent(category, action, label);
}

platform::RateTexts MobileAdsAndInapps::rateTexts() const {
    return {hooks_.text("_rateTitle"), hooks_.text("_rateQuestion"), hooks_.text("_rateYes"),
            hooks_.text("_rateLater"), hooks_.text("_rateNo")};
}

// Sets the prompt up without showing it. Automatic prompting is switched off, which leaves the
// moment to showNativeRate.
void MobileAdsAndInapps::prepareRating() {
    platform::Rating& r = plugins_.rating;
    if (!r.isSupported()) return;
    r.create(config_.storeId, rateTexts());
    if (r.inAppReviewAvailable()) r.useInAppReview();
    r.setAutoPrompt(false);
    r.setListener([this](platform::RateAnswer answer) { onRateAnswer(answer); });
}

void MobileAdsAndInapps::showNativeRate() {
    platform::Rating& r = plugins_.rating;
    try {
        if (!r.isSupported()) return;
        Tutorial& t = hooks_.tutorial();
        // Any one of these blocks the prompt: already asked according to the record, this version
        // already rated, or "later" chosen.
        if (t.rate || r.hasRatedCurrentVersion() || rateLaterChecked) return;
        // Marked and saved before the prompt appears, so it counts as asked even if no answer ever
        // comes.
        t.rate = true;
        hooks_.writeSO();
        r.show(rateTexts());
    } catch (const std::exception& e) {
        log(fmt::format("rating prompt: {}", e.what()));
    }
}

void MobileAdsAndInapps::onRateAnswer(platform::RateAnswer answer) {
    switch (answer) {
        case platform::RateAnswer::Rate: log("User did rate!"); break;
        case platform::RateAnswer::Later:
            log("user declined to rate.");
            // The saved mark is taken back so the question can return, while rateLaterChecked
            // holds it off for as long as it stays set. The other two answers leave the saved mark
            // alone.
            rateLaterChecked = true;
            hooks_.tutorial().rate = false;
            hooks_.writeSO();
            break;
        case platform::RateAnswer::Never: log("user will never rate!"); break;
    }
}

}  // namespace bw
