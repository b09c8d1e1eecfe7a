// How the plug-in stand-ins behave: by default as a player outside the EEA with a video to watch and no
// interstitial. The driver's "service NAME VALUE" changes one knob at a time.
#pragma once

#include <functional>
#include <list>
#include <string>

#include "engine/timers.h"

namespace bw::host {

// Whether an ad can be had: it loads and shows; it loads but fails to show; it never finishes
// loading; the network has none.
enum class AdFill { Fill, Fail, Stall, None };
// The consent status query's answer.
enum class EeaAnswer { Outside, Inside, Error };
// How the consent form and the rating prompt are answered: by the player on a dialog, or at once.
enum class FormAnswer { Dialog, Personalized, NonPersonalized, Error };
enum class RateMode { Dialog, Rate, Later, Never };

struct StandInBehaviour {
    AdFill admobInterstitial = AdFill::None;
    AdFill admobRewarded = AdFill::Fill;
    AdFill mediationInterstitial = AdFill::None;
    AdFill mediationRewarded = AdFill::Fill;
    EeaAnswer eea = EeaAnswer::Outside;
    FormAnswer consent = FormAnswer::Dialog;
    bool refuseSignIn = false;
    bool ratedThisVersion = false;
    RateMode rate = RateMode::Dialog;
    // Seconds that a rewarded video lasts before it pays.
    double videoSeconds = 5;

    // Sets a knob by the driver's names ("mediation.rewarded fill", "eea inside", ...); false with
    // `error` set when the name or the value is unknown.
    bool set(const std::string& name, const std::string& value, std::string& error);
};

// Answers that come later, on the platform timers of the game's thread. Pending answers end with
// their owner.
class Later {
public:
    explicit Later(TimerQueue& timers) : timers_(timers) {}
    void after(double ms, std::function<void()> fn);
    void cancelAll() { pending_.clear(); }

private:
    TimerQueue& timers_;
    std::list<Timer> pending_;
};

}  // namespace bw::host
