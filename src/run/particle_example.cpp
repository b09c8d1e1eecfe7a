/*
 * Plays effects on a fixed set of instances that are used in turn. The constructor sets ready_ and
 * starts listening for frames only once all projects have parsed; addPlayer then claims an
 * instance, moves its zones to the point and lists its view in running_, which step advances. An
 * effect ends in two stages: stop turns the emitters off, and remove takes the view away a second
 * later. Both look the view up in running_ first, so a late timer for a view that is gone does
 * nothing.
 */
#include "run/particle_example.h"

#include <algorithm>

#include "shell/game.h"
#include "shell/main.h"

namespace bw {

namespace {
// addPlayer uses the ParticleKind value as the index here, in kLifetime and in instances_, so the
// order of all of them must match.
constexpr const char* kProjects[] = {"particle_hit", "particle_crit-hit", "particle_horse_speed"};
constexpr double kLifetime[] = {0.7, 1.0, 0};  // seconds; the horse dust runs until stopped
}  // namespace

ParticleExample::ParticleExample() {
    touchable = false;
    // The seed rises by 7919 for each instance across all three projects, so no two share one; the
    // fixed start makes the seeds the same in each run.
    std::uint64_t seed = 0x9E3779B97F4A7C15ULL;
    for (int k = 0; k < 3; ++k) {
        BytesPtr bytes = Game::assets().getByteArray(kProjects[k]);
        if (!bytes) {
            // Said as the asset queue loaded, with its cause.
            Main::inst->platform().app.debugLine(std::string("particles: ") + kProjects[k] +
                                                 ".sde is missing");
            // One missing project leaves ready_ false, and addPlayer then skips every kind, even
            // those already loaded.
            return;
        }
        std::string error;
        auto project = parseParticleProject(
            std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error);
        if (!project) {
            Main::inst->assetFault(std::string("particles/") + kProjects[k] + ".sde: " + error);
            return;
        }
        auto shared = std::make_shared<const ParticleProject>(std::move(*project));
        std::vector<TexturePtr> pictures;
        for (const EmitterDesc& e : shared->emitters) {
            // Stays null when the picture is missing, but is still pushed, so that pictures keep
            // the same index as the emitters.
            TexturePtr t;
            try {
                t = Game::_movieCreator->library().createImage(e.picture)->sharedTexture();
            } catch (const std::exception&) {
                Main::inst->assetFault(std::string("particles/") + kProjects[k] + ".sde: no picture \"" +
                                       e.picture + "\"");
            }
            pictures.push_back(t);
        }
        for (int i = 0; i < kInstances; ++i)
            instances_[std::size_t(k)].push_back(
                std::make_shared<ParticleInstance>(shared, pictures, seed += 7919));
    }
    ready_ = true;
    addEventListener(EventType::EnterFrame,
                     [this](Event& e) { step(static_cast<EnterFrameEvent&>(e).passedTime); });
}

void ParticleExample::addPlayer(float x, float y, ParticleKind kind, Container& into) {
    if (!ready_) return;
    std::size_t k = std::size_t(kind);
    auto instance = instances_[k][std::size_t(next_[k])];
    // After the tenth instance the first comes round again, so an eleventh effect of a kind takes
    // over the one started longest ago.
    next_[k] = (next_[k] + 1) % kInstances;
    // An instance still drawn by an earlier effect is taken over.
    for (auto& p : running_)
        if (p.view->instance() == instance) p.view->removeFromParent();
    // With the old entry gone, the timers of the earlier effect cannot stop the instance in its
    // new use.
    std::erase_if(running_, [&](const Player& p) { return p.view->instance() == instance; });
    instance->reset();
    instance->setEmittersOn(true);
    auto view = std::make_shared<ParticleView>(instance);
    into.addChild(view);
    // The spark projects draw their zones around the origin, so one offset by the point serves every
    // kind: sparks centre on it, the dust keeps its shape beside it.
    for (std::size_t e = 0; e < instance->emitterCount(); ++e) {
        // Counted from the project's own zone, not the current one, or the points of earlier uses
        // would add up: a home x of -5 played at 200 gives 195.
        Rect& z = instance->zone(e);
        const Rect& home = instance->projectZone(e);
        z.x = home.x + x;
        z.y = home.y + y;
    }
    running_.push_back({view, into.weak_from_this()});
    // The horse effect gets no timer, so its 0 in kLifetime is never read; stopHorseP ends it.
    if (kind == ParticleKind::Horse) {
        horse_ = view;
        return;
    }
    std::weak_ptr<ParticleView> wv = view;
    Main::inst->clocks().frameTweens.delayedCall(
        kLifetime[k],
        [this, wv] {
            if (auto v = wv.lock()) stop(v);
        },
        weak_from_this());
}

void ParticleExample::stop(const std::shared_ptr<ParticleView>& view) {
    auto it = std::find_if(running_.begin(), running_.end(), [&](const Player& p) { return p.view == view; });
    if (it == running_.end()) return;
    // Only new particles cease. The view stays in running_, so those in flight go on moving until
    // remove.
    view->instance()->setEmittersOn(false);
    std::weak_ptr<ParticleView> wv = view;
    Main::inst->clocks().frameTweens.delayedCall(
        1,
        [this, wv] {
            if (auto v = wv.lock()) remove(v);
        },
        weak_from_this());
}

void ParticleExample::remove(const std::shared_ptr<ParticleView>& view) {
    auto it = std::find_if(running_.begin(), running_.end(), [&](const Player& p) { return p.view == view; });
    if (it == running_.end()) return;
    // Kept until now, so a second stopHorseP within that second only sets another timer, which
    // finds nothing left to remove.
    if (horse_ == view) horse_.reset();
    view->instance()->reset();
    view->removeFromParent();
    running_.erase(it);
}

void ParticleExample::stopHorseP() {
    if (horse_) stop(horse_);
}

void ParticleExample::step(double seconds) {
    // The framework's clock: effects move on while the run is paused.
    for (auto& p : running_) {
        // The container is gone, so the effect is not advanced; its entry stays until remove or a
        // takeover.
        if (p.into.expired()) continue;
        p.view->instance()->advance(seconds);
    }
}

void ParticleExample::dispose() {
    // Timers still pending find no entry in running_ after this.
    running_.clear();
    horse_.reset();
    for (auto& list : instances_) list.clear();
    Container::dispose();
}

}  // namespace bw
