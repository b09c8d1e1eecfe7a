/*
 * Scans the kernel's status text for two figures, which start as null and stay so if their line is
 * not found.
 */
#include "process_memory.h"

#include <fstream>
#include <string>

namespace bw::drive {

nlohmann::json processMemory() {
    nlohmann::json out = {{"rss_kb", nullptr}, {"peak_kb", nullptr}};
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The conversion skips blanks and stops at the unit: "VmRSS:   5120 kB" gives 5120.
        auto value = [&] { return std::stol(line.substr(line.find(':') + 1)); };
        if (line.rfind("VmRSS:", 0) == 0) out["rss_kb"] = value();
        if (line.rfind("VmHWM:", 0) == 0) out["peak_kb"] = value();
    }
    return out;
}

}  // namespace bw::drive
