#include "host/plugins/stand_in_analytics.h"

namespace bw::host {

void StandInAnalytics::sendEvent(const std::string& category, const std::string& action,
                                 const std::string& label) {
    queued_.push_back("event " + category + " / " + action + " / " + label);
    // The plug-in sends events in batches of its own; the stand-in's batch is one event.
    dispatch();
}

void StandInAnalytics::dispatch() {
    for (std::string& hit : queued_) {
        debug_("analytics (stand-in): " + hit);
        sent.push_back(std::move(hit));
    }
    queued_.clear();
}

}  // namespace bw::host
