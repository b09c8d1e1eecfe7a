/*
 * Reports ad events to one listener as a name and a text, with cards in place of real ads. init
 * makes videos available after a wait; showRewardedVideo and showInterstitial then either open a
 * card or send a failure event a moment later. Interstitials must be loaded first, while videos
 * need no load call. The knobs are read again at the show, so the driver can change the outcome
 * after a load.
 */
#include "host/plugins/stand_in_mediation.h"

namespace bw::host {

namespace {
constexpr double kLoadMs = 300;
constexpr double kAnswerMs = 20;
const char* const kShowFailed =
    R"({"error_code":520,"error_description":"the stand-in could not show the ad"})";
const char* const kNoFill = R"({"error_code":509,"error_description":"no ads to show"})";
const char* const kReward =
    R"({"placement_id":"1","placement_name":"DefaultRewardedVideo","placement_reward_name":"coins","placement_reward_amount":"10"})";
}  // namespace

StandInMediation::StandInMediation(bool supported, StandInBehaviour& behaviour, StandInView& view,
                                   TimerQueue& timers, DebugSink debug)
    : supported_(supported),
      behaviour_(behaviour),
      debug_(std::move(debug)),
      later_(timers),
      cards_(view, timers) {}

// Calls a copy, so the listener may replace itself while it runs; with none set, the event is
// lost.
void StandInMediation::emit(const std::string& event, const std::string& text) {
    if (auto f = listener_) f(event, text);
}

void StandInMediation::emitLater(const std::string& event, const std::string& text) {
    later_.after(kAnswerMs, [this, event, text] { emit(event, text); });
}

void StandInMediation::setConsent(bool on) {
    consent = on;
    debug_(std::string("stand-in mediation: consent ") + (on ? "given" : "withheld"));
}

void StandInMediation::init(const std::string& appKey, const std::vector<platform::MediationAdUnit>&) {
    debug_("stand-in mediation: initialised with key " + appKey);
    // Until this wait is over a video show fails with kNoFill; interstitials do not test the flag.
    later_.after(kLoadMs, [this] {
        initialised_ = true;
        emit("onRewardedVideoAvailabilityChanged", isRewardedVideoAvailable() ? "true" : "false");
    });
}

bool StandInMediation::isRewardedVideoAvailable() const {
    AdFill f = behaviour_.mediationRewarded;
    // Fail counts as available, since that failure comes to light at the show. An open card of
    // either kind makes videos unavailable.
    return initialised_ && !cards_.showing() && (f == AdFill::Fill || f == AdFill::Fail);
}

void StandInMediation::showRewardedVideo() {
    if (!isRewardedVideoAvailable()) return emitLater("onRewardedVideoAdShowFailed", kNoFill);
    if (behaviour_.mediationRewarded == AdFill::Fail)
        return emitLater("onRewardedVideoAdShowFailed", kShowFailed);
    // A full run sends Opened, Started, Ended, Rewarded, Closed and then the availability; closing
    // early leaves out Ended and Rewarded.
    cards_.showVideo(behaviour_.videoSeconds,
                     {[this] {
                          emit("onRewardedVideoAdOpened");
                          emit("onRewardedVideoAdStarted");
                      },
                      [this] {
                          emit("onRewardedVideoAdEnded");
                          emit("onRewardedVideoAdRewarded", kReward);
                      },
                      [this] {
                          // The card is already gone by now, so availability is true again unless
                          // the listener opened another or the knob changed.
                          emit("onRewardedVideoAdClosed");
                          emit("onRewardedVideoAvailabilityChanged",
                               isRewardedVideoAvailable() ? "true" : "false");
                      }},
                     token_);
}

void StandInMediation::loadInterstitial() {
    AdFill fill = behaviour_.mediationInterstitial;
    if (fill == AdFill::Stall) return;
    later_.after(kLoadMs, [this, fill] {
        if (fill == AdFill::None) return emit("onInterstitialAdLoadFailed", kNoFill);
        interstitialReady_ = true;
        emit("onInterstitialAdReady");
    });
}

void StandInMediation::showInterstitial() {
    if (!interstitialReady_) return emitLater("onInterstitialAdShowFailed", kNoFill);
    // Cleared before the knob is read, so even a failed show uses up the load.
    interstitialReady_ = false;
    if (behaviour_.mediationInterstitial == AdFill::Fail)
        return emitLater("onInterstitialAdShowFailed", kShowFailed);
    // If a video card is open, AdCards closes it first, without its reward.
    cards_.showInterstitial({[this] {
                                 emit("onInterstitialAdOpened");
                                 emit("onInterstitialAdShowSucceeded");
                             },
                             {},
                             [this] { emit("onInterstitialAdClosed"); }},
                            token_);
}

}  // namespace bw::host
