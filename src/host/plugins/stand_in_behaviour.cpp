#include "host/plugins/stand_in_behaviour.h"

#include <map>

namespace bw::host {

namespace {

// Writes `out` on a match and leaves it alone otherwise, so an unknown word keeps the knob's old
// value.
template <typename E>
bool pick(const std::map<std::string, E>& names, const std::string& value, E& out) {
    auto it = names.find(value);
    if (it == names.end()) return false;
    out = it->second;
    return true;
}

}  // namespace

bool StandInBehaviour::set(const std::string& name, const std::string& value, std::string& error) {
    static const std::map<std::string, AdFill> fills = {
        {"fill", AdFill::Fill}, {"fail", AdFill::Fail}, {"stall", AdFill::Stall}, {"none", AdFill::None}};
    static const std::map<std::string, EeaAnswer> eeas = {
        {"outside", EeaAnswer::Outside}, {"inside", EeaAnswer::Inside}, {"error", EeaAnswer::Error}};
    static const std::map<std::string, FormAnswer> forms = {{"dialog", FormAnswer::Dialog},
                                                            {"personalized", FormAnswer::Personalized},
                                                            {"non_personalized", FormAnswer::NonPersonalized},
                                                            {"error", FormAnswer::Error}};
    static const std::map<std::string, RateMode> rates = {{"dialog", RateMode::Dialog},
                                                          {"rate", RateMode::Rate},
                                                          {"later", RateMode::Later},
                                                          {"never", RateMode::Never}};
    static const std::map<std::string, bool> flags = {{"true", true}, {"false", false}};
    // Pointers to members let one branch serve these knobs: "admob.rewarded stall" finds
    // &admobRewarded here, and pick then stores AdFill::Stall in it.
    static const std::map<std::string, AdFill StandInBehaviour::*> ads = {
        {"admob.interstitial", &StandInBehaviour::admobInterstitial},
        {"admob.rewarded", &StandInBehaviour::admobRewarded},
        {"mediation.interstitial", &StandInBehaviour::mediationInterstitial},
        {"mediation.rewarded", &StandInBehaviour::mediationRewarded},
    };
    bool ok = false;
    // Tells a wrong name from a wrong value, which get different messages.
    bool known = true;
    if (auto it = ads.find(name); it != ads.end())
        ok = pick(fills, value, this->*(it->second));
    else if (name == "eea")
        ok = pick(eeas, value, eea);
    else if (name == "consent")
        ok = pick(forms, value, consent);
    else if (name == "signin")
        ok = pick(std::map<std::string, bool>{{"refuse", true}, {"accept", false}}, value, refuseSignIn);
    else if (name == "rated")
        ok = pick(flags, value, ratedThisVersion);
    else if (name == "rate")
        ok = pick(rates, value, rate);
    else if (name == "video.seconds") {
        // std::stod throws on text that is no number or is out of range; the catch leaves `ok`
        // false, so it is reported like other bad values.
        try {
            videoSeconds = std::stod(value);
            ok = videoSeconds > 0;
        } catch (const std::exception&) {
        }
    } else
        known = false;
    if (!known)
        error = "no stand-in knob is named \"" + name + "\"";
    else if (!ok)
        error = "\"" + value + "\" is no value for " + name;
    return ok;
}

void Later::after(double ms, std::function<void()> fn) {
    // Finished timers are dropped as new ones come, so the list stays short.
    pending_.remove_if([](const Timer& t) { return !t.running(); });
    // One tick, so the answer comes once. The list must keep the handle, since dropping it is how
    // cancelAll ends a pending answer.
    pending_.push_back(timers_.start(ms, 1, std::move(fn)));
}

}  // namespace bw::host
