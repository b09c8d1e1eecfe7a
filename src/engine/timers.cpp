/*
 * Keeps timers in a map by id and fires them as the host moves time on. A handle reaches its queue
 * through a weak pointer, so stopping it after the queue is gone does nothing. Advancing jumps
 * from one due time to the next, so callbacks see the clock at their own due time.
 */
#include "engine/timers.h"

#include <limits>

namespace bw {

// Ids start at 1, so the emptied handle's 0 matches no entry when it is destroyed.
Timer::Timer(Timer&& other) noexcept : queue_(std::move(other.queue_)), id_(other.id_) { other.id_ = 0; }

Timer& Timer::operator=(Timer&& other) noexcept {
    if (this != &other) {
        stop();
        queue_ = std::move(other.queue_);
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void Timer::stop() {
    if (auto q = queue_.lock()) (*q)->entries_.erase(id_);
    id_ = 0;
}

bool Timer::running() const {
    auto q = queue_.lock();
    return q && (*q)->entries_.count(id_) > 0;
}

TimerQueue::TimerQueue() : self_(std::make_shared<TimerQueue*>(this)) {}

Timer TimerQueue::start(double intervalMs, int repeatCount, std::function<void()> tick,
                        std::function<void()> complete) {
    int id = nextId_++;
    entries_[id] = Entry{intervalMs, now_ + intervalMs, repeatCount > 0 ? repeatCount : -1, std::move(tick),
                         std::move(complete)};
    return Timer(self_, id);
}

void TimerQueue::advance(double ms) {
    double end = now_ + ms;
    for (;;) {
        // The earliest due entry; ties go to the older timer.
        int id = 0;
        double due = std::numeric_limits<double>::infinity();
        for (auto& [k, e] : entries_) {
            if (e.due < due) {
                due = e.due;
                id = k;
            }
        }
        if (id == 0 || due > end) break;
        now_ = due;
        Entry& e = entries_[id];
        // Rescheduled before the tick runs; the tiny step for a zero interval lets the loop reach
        // its end.
        e.due += e.interval > 0 ? e.interval : 1e-3;
        bool last = e.remaining > 0 && --e.remaining == 0;
        auto tick = e.tick;  // the tick may stop or start timers
        if (tick) tick();
        if (last) {
            // Looked up again, as the tick may have stopped this timer; then its completion is
            // skipped.
            auto it = entries_.find(id);
            if (it != entries_.end()) {
                auto complete = std::move(it->second.complete);
                entries_.erase(it);
                if (complete) complete();
            }
        }
    }
    now_ = end;
}

}  // namespace bw
