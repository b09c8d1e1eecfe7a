// Stands in for the framework's "on a later frame": posted steps wait until the test runs a frame.
#pragma once

#include <functional>
#include <vector>

#include "engine/assets.h"

namespace bw::test {

class FrameQueue {
public:
    PostToLaterFrame poster() {
        return [this](std::function<void()> step) { pending_.push_back(std::move(step)); };
    }
    // Runs what was posted before this frame; steps posted meanwhile wait for the next one.
    void runFrame() {
        std::vector<std::function<void()>> now;
        now.swap(pending_);
        for (auto& step : now) step();
        ++frames_;
    }
    // Runs frames until nothing is posted; returns how many it ran.
    int runAll(int limit = 10000) {
        int n = 0;
        while (!pending_.empty() && n < limit) {
            runFrame();
            ++n;
        }
        return n;
    }
    bool idle() const { return pending_.empty(); }

private:
    std::vector<std::function<void()>> pending_;
    int frames_ = 0;
};

}  // namespace bw::test
