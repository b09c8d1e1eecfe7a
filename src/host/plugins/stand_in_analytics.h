// Analytics as a stand-in: each hit is written to the debug output when it is dispatched.
#pragma once

#include <string>
#include <vector>

#include "host/plugins/stand_in_admob.h"
#include "platform/analytics.h"

namespace bw::host {

class StandInAnalytics : public platform::Analytics {
public:
    StandInAnalytics(bool supported, DebugSink debug) : supported_(supported), debug_(std::move(debug)) {}
    bool isSupported() const override { return supported_; }
    std::string version() const override { return "stand-in 1.0"; }
    void createTracker(const std::string& trackingId) override {
        debug_("analytics (stand-in): tracker " + trackingId);
    }
    void sendScreen(const std::string& name) override { queued_.push_back("screen " + name); }
    void sendEvent(const std::string& category, const std::string& action, const std::string& label) override;
    void dispatch() override;

    // Every hit dispatched so far, for the driver's state.
    std::vector<std::string> sent;

private:
    bool supported_;
    DebugSink debug_;
    std::vector<std::string> queued_;
};

}  // namespace bw::host
