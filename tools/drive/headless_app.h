// The driver's machine: a screen of a given size, a wall clock that moves with simulated time, and
// links that are only recorded.
#pragma once

#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/clock.h"

namespace bw::drive {

class HeadlessApp : public platform::App {
public:
    HeadlessApp(platform::Kind kind, int width, int height, std::string language)
        : kind_(kind), width_(width), height_(height), language_(std::move(language)) {}

    platform::Kind kind() const override { return kind_; }
    int screenWidth() const override { return width_; }
    int screenHeight() const override { return height_; }
    std::string language() const override { return language_; }
    // There is no window to resize or keep lit, so both requests are accepted and dropped.
    void setFullScreen(bool) override {}
    void keepAwake(bool) override {}
    // Only raises a flag and returns, so the command in progress runs on; stopping is up to
    // whoever reads exitAsked_.
    void exit() override { exitAsked_ = true; }
    void openUrl(const std::string& url) override { links.push_back(url); }
    void debugLine(std::string_view line) override;
    void faultLine(std::string_view line) override;

    bool verbose = false;
    bool exitAsked_ = false;
    std::vector<std::string> links;

private:
    platform::Kind kind_;
    int width_, height_;
    std::string language_;
};

// Time stands still here until advance is called, so equal steps give equal times on each run.
class SimulatedClock : public platform::WallClock {
public:
    explicit SimulatedClock(std::int64_t startMs) : now_(startMs) {}
    std::int64_t nowMs() const override { return std::int64_t(now_); }
    void advance(double ms) { now_ += ms; }

private:
    // Held as a double so that fractions of a millisecond add up: three steps of 33.4 move nowMs
    // on by 100, where cutting each step to whole milliseconds would give 99.
    double now_;
};

}  // namespace bw::drive
