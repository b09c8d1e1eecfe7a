// The label notification of a movie: each announced label text goes to every connected step, in the
// order of connection. A step connected twice runs twice; disconnecting a step removes all of its
// connections. Changes made while a label is being delivered take effect, in order, when that
// delivery ends; the delivery itself reaches exactly the steps connected when it began.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bw {

class LabelSignal {
public:
    using Step = std::function<void(const std::string& label)>;
    // A step is known by this pointer, so one step can be connected and disconnected again.
    using StepPtr = std::shared_ptr<const Step>;

    static StepPtr makeStep(Step step) { return std::make_shared<const Step>(std::move(step)); }

    void connect(StepPtr step);
    void disconnect(const StepPtr& step);
    void disconnectAll();
    int connections(const StepPtr& step) const;

    // Runs every step; when steps throw, the others still run and the first error is thrown after.
    void deliver(const std::string& label);

private:
    struct Change {
        bool connect;
        StepPtr step;
    };
    void apply(const Change& change);

    std::vector<StepPtr> steps_;
    std::vector<Change> deferred_;
    int delivering_ = 0;
};

}  // namespace bw
