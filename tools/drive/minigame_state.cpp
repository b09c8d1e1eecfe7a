/*
 * Reports the bar game's round as JSON and plays it by touch. Both parts read the round from
 * Minigame::inst, which is null when there is none. The player searches the stage's display tree
 * for a target or a button, taps the centre of its bounds, and relies on the caller's step
 * callback to move the game on.
 */
#include "minigame_state.h"

#include <any>

#include "engine/stage.h"
#include "minigame/minigame.h"
#include "movie/movie.h"
#include "shell/main.h"

namespace bw::drive {

using nlohmann::json;

json minigameState() {
    const Minigame* m = Minigame::inst;
    if (!m) return nullptr;
    return {{"score", m->score},           {"life", m->life},
            {"oboima", m->oboima},         {"countObj", m->countObj},
            {"countLocal", m->countLocal}, {"gemsDropped", m->gemsDropped},
            {"gamePlay", m->gamePlay},     {"loseBool", m->loseBool},
            {"pause", m->pause},           {"tmpscore", m->tmpscore}};
}

namespace {

// A flying object still worth a shot: a bottle or the gem that has not been hit, over the bar.
const DisplayObject* target(Stage& stage) {
    const DisplayObject* best = nullptr;
    std::function<void(const DisplayObject&)> visit = [&](const DisplayObject& o) {
        if (o.name == "botl" && o.touchable) {
            const Rect b = o.getBounds(nullptr);
            // Animals wear the warning ring; bottles and the gem do not.
            auto* movie = dynamic_cast<const Movie*>(&o);
            const bool animal = movie && movie->getChildByName("ring");
            const float cy = b.y + b.height / 2;
            // The centre must lie between 60 and the stage height less 120, so 60 to 520 on a
            // stage 640 high. Among those that fit, the one with the largest y, the lowest, wins.
            if (!animal && cy > 60 && cy < stage.height() - 120 && (!best || o.y > best->y)) best = &o;
            return;
        }
        if (auto* c = dynamic_cast<const Container*>(&o))
            for (const auto& child : c->children())
                if (child->visible) visit(*child);
    };
    visit(stage);
    return best;
}

// The step between press and release lets the game run one frame with the finger down. Callers
// must count that frame as spent.
void tapAt(Stage& stage, Point p, const std::function<void()>& step) {
    stage.touch(0, TouchPhase::Began, p);
    step();
    stage.touch(0, TouchPhase::Ended, p);
}

}  // namespace

void autoplayMinigame(Main& main, long frames, const std::function<void()>& step) {
    Stage& stage = main.stage();
    auto pressNamed = [&](const char* name) {
        std::function<const DisplayObject*(const DisplayObject&)> find =
            [&](const DisplayObject& o) -> const DisplayObject* {
            // A hidden or fully transparent container rules out its whole branch, so a button
            // inside a closed panel is not pressed.
            if (!o.visible || o.alpha <= 0) return nullptr;
            if (o.name == name) return &o;
            if (auto* c = dynamic_cast<const Container*>(&o))
                for (const auto& child : c->children())
                    if (const DisplayObject* hit = find(*child)) return hit;
            return nullptr;
        };
        const DisplayObject* o = find(stage);
        if (!o) return false;
        Rect b = o->getBounds(nullptr);
        tapAt(stage, {b.x + b.width / 2, b.y + b.height / 2}, step);
        return true;
    };
    long cooldown = 0;
    // Each pass runs step exactly once, either inside tapAt or at the bottom. That is why the
    // passes that tap use continue: falling through would play an extra frame.
    while (frames-- > 0) {
        const Minigame* m = Minigame::inst;
        if (m && cooldown <= 0) {
            if (m->gamePlay && m->oboima > 0) {
                if (const DisplayObject* t = target(stage)) {
                    Rect b = t->getBounds(nullptr);
                    tapAt(stage, {b.x + b.width / 2, b.y + b.height / 2}, step);
                    // Six passes without a tap follow, each lowering the count by one, and the
                    // seventh may shoot again.
                    cooldown = 6;
                    continue;
                }
            } else if (!m->gamePlay &&
                       (pressNamed("close_bt") || pressNamed("play_bt") || pressNamed("replay_bt"))) {
                cooldown = 20;
                continue;
            }
        }
        --cooldown;
        step();
    }
}

}  // namespace bw::drive
