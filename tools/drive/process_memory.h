// The driver's own memory, as the kernel counts it: to see that screen changes leave nothing behind.
#pragma once

#include <nlohmann/json.hpp>

namespace bw::drive {

// {"rss_kb": resident now, "peak_kb": the largest resident size so far}.
nlohmann::json processMemory();

}  // namespace bw::drive
