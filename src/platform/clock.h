// Time the game reads from outside: the wall clock (for daily timers) and the device language.
#pragma once

#include <cstdint>

namespace bw::platform {

class WallClock {
public:
    virtual ~WallClock() = default;
    // Milliseconds since the Unix epoch.
    virtual std::int64_t nowMs() const = 0;
};

}  // namespace bw::platform
