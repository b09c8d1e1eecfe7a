/*
 * Loads particle projects from JSON, simulates them in fixed steps and hands the living particles
 * to the painter as quads. The parser refuses the whole project at the first fault it reports; an
 * instance shares the parsed project read-only and keeps its own zones, particles and random
 * stream. Frame time goes into advance(), which cuts it into steps, and step() emits through
 * spawn() before it moves and expires particles. Drawing changes no state: size, opacity and
 * colour follow from a particle's age, and its emitter index leads to the description and the
 * picture.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/painter.h"

namespace bw {

namespace {

constexpr double kStep = 1.0 / 60;  // an emitter steps at most 60 times a second
constexpr double kDegrees = 3.14159265358979 / 180;

std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t) {
    auto ch = [&](int shift) {
        double x = ((a >> shift) & 0xFF) * (1 - t) + ((b >> shift) & 0xFF) * t;
        return std::uint32_t(std::clamp(x, 0.0, 255.0)) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}

// Takes an unsigned number or a hex string with or without '#', so 16744448 and "#FF8000" are the
// same colour. A negative number or a string such as "red" throws, which the parser's try block
// turns into an error line.
std::uint32_t colourOf(const nlohmann::json& v) {
    if (v.is_number_unsigned()) return v.get<std::uint32_t>();
    std::string s = v.get<std::string>();
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    return std::uint32_t(std::stoul(s, nullptr, 16));
}

}  // namespace

std::optional<ParticleProject> parseParticleProject(std::string_view json, std::string& error) {
    // With false as the third argument, malformed text gives a discarded value instead of an
    // exception.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "the project is not a JSON object";
        return std::nullopt;
    }
    if (doc.value("format", "") != "brasswick-particles") {
        error = "the project's \"format\" is not \"brasswick-particles\"";
        return std::nullopt;
    }
    ParticleProject p;
    p.capacity = doc.value("capacity", 500);
    if (!doc.contains("emitters") || !doc["emitters"].is_array() || doc["emitters"].empty()) {
        error = "the project has no \"emitters\"";
        return std::nullopt;
    }
    static const char* const kKnown[] = {"picture", "rate",     "burst", "duration", "life",    "lifeVar",
                                         "speed",   "speedVar", "angle", "spread",   "gravity", "drag",
                                         "spin",    "spinVar",  "scale", "alpha",    "colour",  "zone"};
    int n = 0;
    for (const auto& e : doc["emitters"]) {
        std::string where = "emitter " + std::to_string(n++);
        if (!e.is_object()) {
            error = where + " is not an object";
            return std::nullopt;
        }
        // A misspelt field would otherwise leave its default in force unnoticed, so it refuses the
        // project.
        for (auto it = e.begin(); it != e.end(); ++it)
            if (std::find_if(std::begin(kKnown), std::end(kKnown),
                             [&](const char* k) { return it.key() == k; }) == std::end(kKnown)) {
                error = where + " has the unknown field \"" + it.key() + "\"";
                return std::nullopt;
            }
        // A missing picture, a pair that is too short or a value of the wrong type throws; the
        // catch puts the emitter's number, counted from 0, before the message.
        try {
            EmitterDesc d;
            d.picture = e.at("picture").get<std::string>();
            d.rate = e.value("rate", 0.0);
            d.burst = e.value("burst", 0);
            d.duration = e.value("duration", 0.0);
            d.life = e.value("life", 1.0);
            d.lifeVar = e.value("lifeVar", 0.0);
            d.speed = e.value("speed", 0.0);
            d.speedVar = e.value("speedVar", 0.0);
            d.angle = e.value("angle", 0.0);
            d.spread = e.value("spread", 360.0);
            if (e.contains("gravity")) {
                d.gravityX = e["gravity"].at(0).get<double>();
                d.gravityY = e["gravity"].at(1).get<double>();
            }
            d.drag = e.value("drag", 0.0);
            d.spin = e.value("spin", 0.0);
            d.spinVar = e.value("spinVar", 0.0);
            if (e.contains("scale")) {
                d.startScale = e["scale"].at(0).get<double>();
                d.endScale = e["scale"].at(1).get<double>();
            }
            if (e.contains("alpha")) {
                d.startAlpha = e["alpha"].at(0).get<double>();
                d.endAlpha = e["alpha"].at(1).get<double>();
            }
            if (e.contains("colour")) {
                d.startColour = colourOf(e["colour"].at(0));
                d.endColour = colourOf(e["colour"].at(1));
            }
            if (e.contains("zone")) {
                const auto& z = e["zone"];
                d.zone = {z.at(0).get<float>(), z.at(1).get<float>(), z.at(2).get<float>(),
                          z.at(3).get<float>()};
            }
            if (d.life <= 0) {
                error = where + " has a \"life\" of 0 or less";
                return std::nullopt;
            }
            p.emitters.push_back(d);
        } catch (const std::exception& ex) {
            error = where + ": " + ex.what();
            return std::nullopt;
        }
    }
    return p;
}

// The seed's low bit is forced on because an xorshift state of 0 would stay 0; seeds 2 and 3
// therefore give the same stream. render() indexes `pictures` by emitter, so it needs an entry for
// each, null included.
ParticleInstance::ParticleInstance(std::shared_ptr<const ParticleProject> project,
                                   std::vector<TexturePtr> pictures, std::uint64_t seed)
    : project_(std::move(project)), pictures_(std::move(pictures)), state_(seed | 1) {
    emitters_.resize(project_->emitters.size());
    // Copied, so that moving an instance's zone leaves the shared project as it was.
    for (std::size_t i = 0; i < emitters_.size(); ++i) emitters_[i].zone = project_->emitters[i].zone;
    particles_.reserve(std::size_t(project_->capacity));
}

double ParticleInstance::random() {
    // xorshift64*: the instance's own stream, so that effects never disturb the game's random source.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    // The top 53 bits, as many as a double holds exactly, give a value from 0 up to but not
    // including 1.
    return double((state_ * 2685821657736338717ULL) >> 11) / double(1ULL << 53);
}

// On/off switches, moved zones and the random stream are kept, so a replay differs in detail from
// the run before. Clearing started_ lets the bursts fire again at the next step.
void ParticleInstance::reset() {
    particles_.clear();
    carry_ = 0;
    started_ = false;
    for (auto& e : emitters_) {
        e.clock = 0;
        e.owed = 0;
    }
}

void ParticleInstance::setEmittersOn(bool on) {
    for (auto& e : emitters_) e.on = on;
}

void ParticleInstance::spawn(std::size_t i) {
    // At capacity a birth is dropped, not postponed: step() has already taken it off what is owed.
    if (particles_.size() >= std::size_t(project_->capacity)) return;
    const EmitterDesc& d = project_->emitters[i];
    const Rect& z = emitters_[i].zone;
    // An angle of 90 with a spread of 40 gives directions from 70 to 110 degrees.
    double a = (d.angle + (random() - 0.5) * d.spread) * kDegrees;
    double s = d.speed + (random() * 2 - 1) * d.speedVar;
    Particle p;
    p.x = float(z.x + random() * z.width);
    p.y = float(z.y + random() * z.height);
    p.vx = float(std::cos(a) * s);
    p.vy = float(std::sin(a) * s);
    p.rotation = float(random() * 360);
    p.spin = float(d.spin + (random() * 2 - 1) * d.spinVar);
    p.age = 0;
    // The floor of 0.05 s, about three steps, keeps life above 0 for the division in render() even
    // when lifeVar exceeds life.
    p.life = float(std::max(0.05, d.life + (random() * 2 - 1) * d.lifeVar));
    p.emitter = std::uint16_t(i);
    particles_.push_back(p);
}

void ParticleInstance::step(double dt) {
    if (!started_) {
        // Set whether or not an emitter is on, so one that is off at this first step misses its
        // burst until the next reset().
        started_ = true;
        for (std::size_t i = 0; i < emitters_.size(); ++i)
            if (emitters_[i].on)
                for (int k = 0; k < project_->emitters[i].burst; ++k) spawn(i);
    }
    for (std::size_t i = 0; i < emitters_.size(); ++i) {
        Emitter& e = emitters_[i];
        const EmitterDesc& d = project_->emitters[i];
        // The clock also runs while the emitter is off: duration counts from the start, not from
        // switching on.
        e.clock += dt;
        bool making = e.on && (d.duration <= 0 || e.clock <= d.duration);
        if (!making) continue;
        // Fractions carry over: at 90 a second a step adds 1.5, which makes one birth, then two.
        e.owed += d.rate * dt;
        while (e.owed >= 1) {
            e.owed -= 1;
            spawn(i);
        }
    }
    // Newborns are included, so they are one step old when first drawn. Velocity changes before
    // position, which uses the new value.
    for (Particle& p : particles_) {
        const EmitterDesc& d = project_->emitters[p.emitter];
        p.age += float(dt);
        p.vx += float(d.gravityX * dt);
        p.vy += float(d.gravityY * dt);
        // A drag of 0.6 keeps 0.99 of the speed per step; the floor at 0 stops a drag above 60
        // from reversing the motion.
        float keep = float(std::max(0.0, 1 - d.drag * dt));
        p.vx *= keep;
        p.vy *= keep;
        p.x += float(p.vx * dt);
        p.y += float(p.vy * dt);
        p.rotation += float(p.spin * dt);
    }
    // Survivors keep their order of birth, which is also the drawing order, and their age stays
    // below their life.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleInstance::advance(double seconds) {
    // A frame of 0.04 s runs two steps and leaves about 0.0067 s for the next call.
    carry_ += seconds;
    int steps = 0;
    while (carry_ >= kStep && steps < 4) {  // a stalled frame catches up four steps at most
        step(kStep);
        carry_ -= kStep;
        ++steps;
    }
    // Drops the rest of a stall, so a frame of 0.2 s does not make the following frames run fast.
    if (steps == 4) carry_ = 0;
}

void ParticleView::render(Painter& painter, const RenderState& state) {
    const ParticleInstance& in = *instance_;
    for (const auto& p : in.particles_) {
        const TexturePtr& tex = in.pictures_[p.emitter];
        if (!tex) continue;
        const EmitterDesc& d = in.project_->emitters[p.emitter];
        double t = p.age / p.life;
        float s = float(d.startScale + (d.endScale - d.startScale) * t);
        float a = float(d.startAlpha + (d.endAlpha - d.startAlpha) * t);
        if (a <= 0.01f || s <= 0) continue;
        float r = float(p.rotation * kDegrees);
        float c = std::cos(r) * s, sn = std::sin(r) * s;
        RenderState ps = state;
        // Scale and rotation come first, then the particle's position, then the container's
        // matrix. The quad is centred on the origin, so it turns about its middle.
        ps.matrix = Matrix{c, sn, -sn, c, p.x, p.y}.then(state.matrix);
        ps.alpha = state.alpha * a;
        std::uint32_t col = mix(d.startColour, d.endColour, t);
        std::uint32_t cols[4] = {col, col, col, col};
        float alphas[4] = {1, 1, 1, 1};
        float w = tex->width(), h = tex->height();
        painter.drawQuad(ps, Rect{-w / 2, -h / 2, w, h}, tex.get(), cols, alphas);
    }
}

}  // namespace bw
