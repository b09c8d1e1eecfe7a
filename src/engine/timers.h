// Platform timers: repeating millisecond timers that run beside the framework's clock. Neither the
// run's pause nor a stopped framework holds them; only the host's own time moves them.
#pragma once

#include <functional>
#include <map>
#include <memory>

namespace bw {

class TimerQueue;

// A running timer. It stops when its handle is dropped, so a timer never outlives its owner.
class Timer {
public:
    Timer() = default;
    Timer(Timer&& other) noexcept;
    Timer& operator=(Timer&& other) noexcept;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    void stop();
    bool running() const;

private:
    friend class TimerQueue;
    Timer(std::weak_ptr<TimerQueue*> queue, int id) : queue_(std::move(queue)), id_(id) {}
    std::weak_ptr<TimerQueue*> queue_;
    int id_ = 0;
};

class TimerQueue {
public:
    TimerQueue();
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;

    // Calls `tick` every `intervalMs`, `repeatCount` times (0: without end), then `complete`.
    [[nodiscard]] Timer start(double intervalMs, int repeatCount, std::function<void()> tick,
                              std::function<void()> complete = {});
    // Moves time on; ticks fire in time order, each at most once per interval passed.
    void advance(double ms);
    double nowMs() const { return now_; }

private:
    friend class Timer;
    struct Entry {
        double interval;
        double due;
        int remaining;  // < 0: without end
        std::function<void()> tick;
        std::function<void()> complete;
    };
    std::shared_ptr<TimerQueue*> self_;
    std::map<int, Entry> entries_;
    int nextId_ = 1;
    double now_ = 0;
};

}  // namespace bw
