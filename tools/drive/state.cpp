/*
 * Gathers the game's state into one JSON record, finds values and display objects by path, and
 * plays random input. stateAt builds the whole record anew for each lookup, so it always sees the
 * present state. The display searches walk down from the stage and skip hidden branches. monkey
 * sends touches, back keys and suspends, and lets the game move on only through the `step` it is
 * given.
 */
#include "state.h"

#include <sstream>

#include "data/record_json.h"
#include "minigame_state.h"
#include "movie/movie.h"
#include "run_commands.h"
#include "service_command.h"
#include "shell/game.h"
#include "shell/main.h"
#include "utils/random.h"

namespace bw::drive {

using nlohmann::json;

// Call it only once Game::_data and Game::inst are set, as both are dereferenced without a test.
json gameState(Main& main, long frame) {
    Data& data = *Game::_data;
    json bosses = json::array();
    for (const BossRow& b : data.allBoss)
        bosses.push_back({{"id", b.id},
                          {"death", b.death},
                          {"rewarded", b.rewarded},
                          {"deathQuan", b.deathQuan},
                          {"card", b.card}});
    json state = {
        {"window", Game::window},
        {"frame", frame},
        {"countPlay", data.countPlay},
        {"heroObject", heroObjectToJson(data.heroObject)},
        {"tutorial", tutorialToJson(data.tutorial)},
        {"allBoss", bosses},
        {"stat",
         {{"kill", Game::stat.kill},
          {"shots", Game::stat.shots},
          {"hits", Game::stat.hits},
          {"headshot", Game::stat.headshot},
          {"distance", Game::stat.distance}}},
        {"language", Game::inst->language},
        {"fonts", {{"text", Game::_font}, {"weaponsName", Game::_fontWeaponsName}}},
        {"sound", Game::SOUND},
        {"music", Game::MUSIC},
        {"loading", Game::inst->loadingShown()},
        {"exitAsked", main.exitRequested()},
        {"services", servicesState()},
    };
    // Outside a minigame or a run the key is left out instead of being set to null; stateAt
    // answers null either way.
    if (json mini = minigameState(); !mini.is_null()) state["minigame"] = mini;
    if (json run = runState(); !run.is_null()) state["run"] = run;
    return state;
}

// Object keys and array indices mix freely: "allBoss.0.death" takes the list, its first row, then
// that row's field. An empty path gives the whole record.
json stateAt(Main& main, long frame, const std::string& path) {
    json at = gameState(main, frame);
    std::istringstream parts(path);
    for (std::string key; std::getline(parts, key, '.');) {
        if (at.is_object() && at.contains(key)) {
            // The json assignment takes its argument by value, so the child is copied before the
            // parent that holds it is replaced.
            at = at[key];
        } else if (at.is_array() && !key.empty() && std::isdigit(static_cast<unsigned char>(key[0])) &&
                   std::stoul(key) < at.size()) {
            // The digit test above comes first because std::stoul throws on text that does not
            // start with a number. An index past the end gives null.
            at = at[std::stoul(key)];
        } else {
            return nullptr;
        }
    }
    return at;
}

namespace {

// Depth first, a parent before its children. A hidden object hides all below it, but alpha is not
// looked at, so a fully transparent object can still be found.
DisplayObject* findByName(DisplayObject& o, const std::string& name) {
    if (!o.visible) return nullptr;
    if (o.name == name) return &o;
    if (auto* c = dynamic_cast<Container*>(&o))
        for (auto it = c->children().rbegin(); it != c->children().rend(); ++it)  // the topmost first
            if (DisplayObject* hit = findByName(**it, name)) return hit;
    return nullptr;
}

}  // namespace

DisplayObject* findVisible(Stage& stage, const std::string& nameOrPath) {
    std::istringstream parts(nameOrPath);
    std::string first;
    std::getline(parts, first, '/');
    DisplayObject* at = findByName(stage, first);
    // After the first name each part must be a direct child of the one before.
    for (std::string part; at && std::getline(parts, part, '/');) {
        auto* c = dynamic_cast<Container*>(at);
        // Cleared before the search, so a part that matches no child ends the walk with null.
        at = nullptr;
        if (!c) break;
        // The loop does not stop at a match, so among children of the same name the last, which is
        // the topmost, wins.
        for (auto& child : c->children())
            if (child->visible && child->name == part) at = child.get();
    }
    return at;
}

namespace {

// Recurses over the children and adds the text, frame and tint keys only where they apply.
// Visibility and alpha are tested on children before the call, so the root is listed whatever its
// own values are.
json node(DisplayObject& o, const TextContext& text) {
    Rect b = o.getBounds(nullptr);
    json n = {{"name", o.name}, {"bounds", {b.x, b.y, b.width, b.height}}};
    if (auto* t = dynamic_cast<TextField*>(&o)) {
        float w = 0, h = 0;
        t->textBounds(text, w, h);
        n["text"] = t->text();
        n["font"] = t->font();
        n["size"] = t->fontSize();
        n["fitted"] = t->fittedSize(text);
        n["textSize"] = {w, h};
    }
    if (auto* m = dynamic_cast<Movie*>(&o)) n["frame"] = m->currentFrame();
    // White multiplies to no change, so only other tints are worth reporting.
    if (o.tint != 0xFFFFFF) n["tint"] = o.tint;
    if (auto* c = dynamic_cast<Container*>(&o)) {
        json kids = json::array();
        for (auto& child : c->children())
            if (child->visible && child->alpha > 0) kids.push_back(node(*child, text));
        if (!kids.empty()) n["children"] = kids;
    }
    return n;
}

}  // namespace

json visibleTree(Stage& stage, const TextContext& text) { return node(stage, text); }

// Each turn of the loop makes one gesture and then takes one shared step. `frames` is a budget of
// steps: a tap uses two and a full swipe seven, so a tap begun on the last frame takes the count
// below zero, and the loop therefore tests for more than zero.
void monkey(Main& main, Random& random, long frames, const std::function<void()>& step) {
    Stage& stage = main.stage();
    auto point = [&] {
        // Braces fix the order of evaluation, x before y, so the same random sequence gives the
        // same points.
        return Point{float(random.next() * stage.width()), float(random.next() * stage.height())};
    };
    bool suspended = false;
    while (frames > 0) {
        double roll = random.next();
        // A suspension lasts one step; the roll drawn on this turn is not used.
        if (suspended) {
            main.handleActivate();
            suspended = false;
        } else if (roll < 0.25) {  // a tap
            Point p = point();
            stage.touch(0, TouchPhase::Began, p);
            step();
            --frames;
            stage.touch(0, TouchPhase::Ended, p);
        } else if (roll < 0.32) {  // a swipe over a few frames
            Point p = point(), q = point();
            stage.touch(0, TouchPhase::Began, p);
            for (int k = 1; k <= 6 && frames > 0; ++k, --frames) {
                step();
                // Moves by sixths of the way: from x 0 to x 60 the finger passes 10, 20 and so on
                // to 60. If the budget runs out midway, the touch still ends at q, so no finger
                // stays down.
                stage.touch(0, TouchPhase::Moved, {p.x + (q.x - p.x) * k / 6, p.y + (q.y - p.y) * k / 6});
            }
            stage.touch(0, TouchPhase::Ended, q);
        } else if (roll < 0.35) {  // a second finger while the first is down
            Point p = point(), q = point();
            stage.touch(0, TouchPhase::Began, p);
            stage.touch(1, TouchPhase::Began, q);
            step();
            --frames;
            // The second finger lifts first, while the first is still held.
            stage.touch(1, TouchPhase::Ended, q);
            stage.touch(0, TouchPhase::Ended, p);
        } else if (roll < 0.36) {
            // The bounds are cumulative, so the back key gets the rolls from 0.35 to 0.36. Rolls
            // of 0.362 and above do nothing but let a frame pass.
            main.handleKeys(Main::kBackKey);
        } else if (roll < 0.362) {
            main.handleDeactivate();
            suspended = true;
        }
        step();
        --frames;
    }
    // The budget may end right after a suspension, and the caller gets the game back active.
    if (suspended) main.handleActivate();
}

}  // namespace bw::drive
