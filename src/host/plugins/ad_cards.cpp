#include "host/plugins/ad_cards.h"

#include <cmath>

namespace bw::host {

namespace {
// A native view answers on a later frame, never within the call that opened or closed it.
constexpr double kAnswerMs = 20;

std::string countdownText(int seconds) {
    return "The video pays its reward in " + std::to_string(seconds) +
           " s.\nClose it early and it pays nothing.";
}
}  // namespace

void AdCards::open(const char* name, const char* title, const std::string& body, AdCardEvents events,
                   std::weak_ptr<void> owner) {
    if (card_) finish(false);
    events_ = std::move(events);
    owner_ = std::move(owner);
    card_ = view_.show(name, title, body, {{"standin_close", "Close", [this] { finish(false); }}});
    later_.after(kAnswerMs, [this, owner = owner_] {
        if (!owner.expired() && events_.opened) events_.opened();
    });
}

void AdCards::showVideo(double seconds, AdCardEvents events, std::weak_ptr<void> owner) {
    secondsLeft_ = int(std::ceil(seconds));
    open("standin_video", "Rewarded video", countdownText(secondsLeft_), std::move(events), std::move(owner));
    countdown_ = timers_.start(seconds * 1000 / secondsLeft_, secondsLeft_, [this] {
        --secondsLeft_;
        if (secondsLeft_ > 0)
            StandInView::setBody(card_, countdownText(secondsLeft_));
        else
            finish(true);
    });
}

void AdCards::showInterstitial(AdCardEvents events, std::weak_ptr<void> owner) {
    open("standin_interstitial", "Interstitial ad", "An ad between two screens.", std::move(events),
         std::move(owner));
}

void AdCards::finish(bool rewarded) {
    countdown_.stop();
    view_.close(card_);
    card_.reset();
    AdCardEvents events = std::move(events_);
    events_ = {};
    std::weak_ptr<void> owner = owner_;
    later_.after(kAnswerMs, [events, owner, rewarded] {
        if (owner.expired()) return;
        if (rewarded && events.rewarded) events.rewarded();
        // The reward is read when the close arrives, so the close must come after it even if the
        // reward's listener replaced the ad.
        if (!owner.expired() && events.closed) events.closed();
    });
}

}  // namespace bw::host
