// The analytics plug-in: screen views and events, queued by the plug-in and sent in batches.
#pragma once

#include <string>

namespace bw::platform {

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual bool isSupported() const = 0;
    virtual std::string version() const = 0;
    virtual void createTracker(const std::string& trackingId) = 0;
    virtual void sendScreen(const std::string& name) = 0;
    virtual void sendEvent(const std::string& category, const std::string& action,
                           const std::string& label) = 0;
    // Sends the queued hits now.
    virtual void dispatch() = 0;
};

}  // namespace bw::platform
