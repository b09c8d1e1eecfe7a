// Our particle engine: projects of emitters (a JSON descriptor, see parseParticleProject), independent
// instances of a loaded project that simulate at most 60 steps a second, and a display object that draws
// an instance's particles with the pictures its emitters name. Positions are points in the space of the
// container the instance is drawn into; angles are degrees, times seconds.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display_object.h"
#include "engine/texture.h"

namespace bw {

struct EmitterDesc {
    std::string picture;  // an image symbol, resolved by whoever plays the project
    double rate = 0;      // particles a second while the emitter is on
    int burst = 0;        // particles at once when the instance starts
    double duration = 0;  // seconds the emitter makes particles after a start; 0: until switched off
    double life = 1, lifeVar = 0;
    double speed = 0, speedVar = 0;
    double angle = 0, spread = 360;  // direction of travel: angle ± spread / 2, 0 pointing right, clockwise
    double gravityX = 0, gravityY = 0;  // points a second squared
    double drag = 0;                    // share of the speed lost a second
    double spin = 0, spinVar = 0;       // degrees a second
    double startScale = 1, endScale = 1;
    double startAlpha = 1, endAlpha = 0;
    std::uint32_t startColour = 0xFFFFFF, endColour = 0xFFFFFF;
    Rect zone;  // where particles are born, relative to the project's origin
};

struct ParticleProject {
    std::vector<EmitterDesc> emitters;
    int capacity = 500;  // most particles alive at once per instance
};

// Reads a project; on a fault returns nullopt and sets `error` to one line naming it.
std::optional<ParticleProject> parseParticleProject(std::string_view json, std::string& error);

class ParticleInstance {
public:
    // `pictures` holds one texture per emitter (null draws nothing for that emitter).
    ParticleInstance(std::shared_ptr<const ParticleProject> project, std::vector<TexturePtr> pictures,
                     std::uint64_t seed);

    // Clears the particles and restarts the emitters' clocks.
    void reset();
    void setEmittersOn(bool on);
    // The birth zones of the emitters, to move them; `projectZone` is each one's place in the project.
    Rect& zone(std::size_t emitter) { return emitters_.at(emitter).zone; }
    const Rect& projectZone(std::size_t emitter) const { return project_->emitters.at(emitter).zone; }
    std::size_t emitterCount() const { return emitters_.size(); }
    void advance(double seconds);
    std::size_t alive() const { return particles_.size(); }

private:
    friend class ParticleView;
    struct Particle {
        float x, y, vx, vy, rotation, spin;
        float age, life;
        std::uint16_t emitter;
    };
    struct Emitter {
        Rect zone;
        bool on = true;
        double clock = 0;  // seconds since the start
        double owed = 0;   // particles due but not yet born
    };
    void step(double dt);
    void spawn(std::size_t emitter);
    double random();

    std::shared_ptr<const ParticleProject> project_;
    std::vector<TexturePtr> pictures_;
    std::vector<Emitter> emitters_;
    std::vector<Particle> particles_;
    double carry_ = 0;
    std::uint64_t state_;
    bool started_ = false;
};

// Draws one instance; add it to the container the effect belongs to.
class ParticleView : public DisplayObject {
public:
    explicit ParticleView(std::shared_ptr<ParticleInstance> instance) : instance_(std::move(instance)) {
        touchable = false;
    }
    const std::shared_ptr<ParticleInstance>& instance() const { return instance_; }
    void render(Painter& painter, const RenderState& state) override;

private:
    std::shared_ptr<ParticleInstance> instance_;
};

}  // namespace bw
