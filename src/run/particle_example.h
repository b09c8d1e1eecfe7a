// The run's player of particle effects: loads the three projects, keeps ten ready instances of each,
// starts one on request at a point inside a container, steps the running ones every display frame on
// the framework's clock (the run's pause does not hold them) and stops them after their lifetime.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "actors/run_view.h"
#include "engine/container.h"
#include "engine/particles.h"

namespace bw {

class ParticleExample : public Container {
public:
    ParticleExample();

    // Skipped (the projects are missing) when `ready()` is false.
    void addPlayer(float x, float y, ParticleKind kind, Container& into);
    void stopHorseP();
    bool ready() const { return ready_; }
    std::size_t running() const { return running_.size(); }
    void dispose() override;

private:
    struct Player {
        std::shared_ptr<ParticleView> view;
        std::weak_ptr<DisplayObject> into;
    };
    void stop(const std::shared_ptr<ParticleView>& view);
    void remove(const std::shared_ptr<ParticleView>& view);
    void step(double seconds);

    static constexpr int kInstances = 10;
    bool ready_ = false;
    std::array<std::vector<std::shared_ptr<ParticleInstance>>, 3> instances_;
    std::array<int, 3> next_{};
    std::vector<Player> running_;
    std::shared_ptr<ParticleView> horse_;
};

}  // namespace bw
