// The stand-ins' ads: a rewarded video is a card that counts down and pays at the end, unless it is
// closed early; an interstitial is a card that waits for its close button. One card at a time.
#pragma once

#include <functional>
#include <memory>

#include "engine/timers.h"
#include "host/plugins/stand_in_behaviour.h"
#include "host/plugins/stand_in_view.h"

namespace bw::host {

struct AdCardEvents {
    std::function<void()> opened;
    std::function<void()> rewarded;  // videos only, just before they close
    std::function<void()> closed;
};

class AdCards {
public:
    AdCards(StandInView& view, TimerQueue& timers) : view_(view), timers_(timers), later_(timers) {}

    // `owner` ends the events: a card whose ad is gone closes without reporting.
    void showVideo(double seconds, AdCardEvents events, std::weak_ptr<void> owner);
    void showInterstitial(AdCardEvents events, std::weak_ptr<void> owner);
    bool showing() const { return card_ != nullptr; }

private:
    void open(const char* name, const char* title, const std::string& body, AdCardEvents events,
              std::weak_ptr<void> owner);
    void finish(bool rewarded);

    StandInView& view_;
    TimerQueue& timers_;
    Later later_;
    std::shared_ptr<Container> card_;
    AdCardEvents events_;
    std::weak_ptr<void> owner_;
    Timer countdown_;
    int secondsLeft_ = 0;
};

}  // namespace bw::host
