// Plays the real game from a script, on simulated time: one command a line, one JSON answer a line.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/geometry.h"

namespace bw {
class Main;
class DisplayObject;
}  // namespace bw

namespace bw::drive {

struct DriveOptions {
    int width = 1137;
    int height = 640;
    std::string platform = "android";
    std::uint64_t seed = 1;
    std::string saveDir;
    std::int64_t nowMs = 1767225600000;  // 2026-01-01
    std::string locale = "en";
    std::string feed;
    bool verbose = false;
};

class Driver {
public:
    explicit Driver(const DriveOptions& options);
    ~Driver();

    // Runs one command; the answer holds "ok". Throws on an error inside the game.
    nlohmann::json run(const std::string& line);
    bool exitAsked() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bw::drive
