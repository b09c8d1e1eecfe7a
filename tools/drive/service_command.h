// The driver's "service" command: sets how a plug-in stand-in behaves, asks the services for an ad as a
// screen would, and reports what the services and their stand-ins hold.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace bw::host {
class StandIns;
}

namespace bw::drive {

// While it lives, `services` in the state reports on these stand-ins.
class ServiceReport {
public:
    explicit ServiceReport(host::StandIns& standIns);
    ~ServiceReport();
    ServiceReport(const ServiceReport&) = delete;
    ServiceReport& operator=(const ServiceReport&) = delete;
};

// "service NAME VALUE" sets a knob of the stand-ins:
//   admob.interstitial, admob.rewarded, mediation.interstitial, mediation.rewarded: fill, fail, stall, none
//   eea: outside, inside, error          consent: dialog, personalized, non_personalized, error
//   signin: accept, refuse               rated: true, false          rate: dialog, rate, later, never
//   video.seconds: how long a rewarded video lasts
// "service ads COMMAND [CONTINUATION]" sends an ads command as a screen would.
nlohmann::json serviceCommand(host::StandIns& standIns, const std::vector<std::string>& words);
// The state's "services" record.
nlohmann::json servicesState();

}  // namespace bw::drive
