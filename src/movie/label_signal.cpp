/*
 * Runs a list of connected steps for a label and holds back edits to that list while a run is
 * under way. Connecting and disconnecting build a Change that goes to apply() at once or waits in
 * deferred_, as the count in delivering_ decides.
 */
#include "movie/label_signal.h"

#include <algorithm>
#include <exception>

namespace bw {

void LabelSignal::apply(const Change& change) {
    if (change.connect)
        steps_.push_back(change.step);
    else if (change.step)
        std::erase(steps_, change.step);
    else
        steps_.clear();
}

void LabelSignal::connect(StepPtr step) {
    if (!step) return;
    Change change{true, std::move(step)};
    delivering_ ? deferred_.push_back(std::move(change)) : apply(change);
}

void LabelSignal::disconnect(const StepPtr& step) {
    // A null step would reach apply() as the mark for clearing the whole list.
    if (!step) return;
    Change change{false, step};
    delivering_ ? deferred_.push_back(std::move(change)) : apply(change);
}

void LabelSignal::disconnectAll() {
    Change change{false, nullptr};
    delivering_ ? deferred_.push_back(std::move(change)) : apply(change);
}

int LabelSignal::connections(const StepPtr& step) const {
    return static_cast<int>(std::count(steps_.begin(), steps_.end(), step));
}

void LabelSignal::deliver(const std::string& label) {
    std::vector<StepPtr> now = steps_;
    std::exception_ptr error;
    ++delivering_;
    for (const auto& step : now) {
        try {
            (*step)(label);
        } catch (...) {
            if (!error) error = std::current_exception();
        }
    }
    // A step may itself call deliver(); the inner call leaves the count above 0, so the waiting
    // changes are left to the outermost one.
    if (--delivering_ == 0) {
        std::vector<Change> changes;
        changes.swap(deferred_);
        for (const auto& c : changes) apply(c);
    }
    if (error) std::rethrow_exception(error);
}

}  // namespace bw
