/*
 * Turns pointer input into touch events and walks the display tree to send the frame event. A
 * press fixes its target in touches_, and later moves and the release go to that target even when
 * the finger has left it; hovering tracks a separate target. Shared pointers hold the receivers
 * while events go out, so listeners may change the tree.
 */
#include "engine/stage.h"

#include <algorithm>

namespace bw {

Stage::Stage(float width, float height) : width_(width), height_(height) {
    name = "stage";
    Container::setStage(this);
}

void Stage::resize(float width, float height) {
    width_ = width;
    height_ = height;
}

// Falls back to the stage, so a touch on empty space still has a receiver.
DisplayObject* Stage::objectAt(Point point) {
    DisplayObject* hit = hitTest(point);
    return hit ? hit : this;
}

void Stage::touch(int id, TouchPhase phase, Point point) {
    std::vector<DisplayPtr> targets;
    if (phase == TouchPhase::Hover) {
        auto under = objectAt(point)->weak_from_this().lock();
        auto before = hoverTarget_.lock();
        Touch t{id, TouchPhase::Hover, point, point, under};
        touches_.erase(id);
        if (before && before != under) {
            // The old target learns that the pointer left: an event without its touch.
            TouchEvent left({});
            before->dispatchEvent(left);
        }
        hoverTarget_ = under;
        if (under) {
            TouchEvent e({t});
            under->dispatchEvent(e);
        }
        return;
    }
    // The event carries the whole list of touches; this leaves the current finger as the one with
    // a fresh phase.
    for (auto& [k, t] : touches_) t.phase = TouchPhase::Stationary;
    if (phase == TouchPhase::Began) {
        auto under = objectAt(point)->weak_from_this().lock();
        touches_[id] = Touch{id, TouchPhase::Began, point, point, under};
        if (under) targets.push_back(under);
        hoverTarget_.reset();
    } else {
        auto it = touches_.find(id);
        if (it == touches_.end()) return;  // a move or release without its press
        Touch& t = it->second;
        t.previousGlobal = t.global;
        t.global = point;
        t.phase = phase;
        // The target is held weakly: once it is gone, the finger is still tracked but sends no
        // event.
        if (auto target = t.target.lock()) targets.push_back(target);
    }
    dispatchTouches(targets);
    // Erased after the dispatch, so that listeners still find the Ended touch in the list.
    if (phase == TouchPhase::Ended) touches_.erase(id);
}

void Stage::cancelTouches() {
    std::vector<DisplayPtr> targets;
    for (auto& [k, t] : touches_) {
        t.phase = TouchPhase::Ended;
        t.target.reset();  // the release lands on nothing
    }
    touches_.clear();
    hoverTarget_.reset();
}

void Stage::dispatchTouches(const std::vector<DisplayPtr>& targets) {
    // A copy, so a listener that cancels touches does not alter the list for this dispatch.
    std::vector<Touch> all;
    for (auto& [k, t] : touches_) all.push_back(t);
    for (auto& target : targets) {
        TouchEvent e(all);
        target->dispatchEvent(e);
    }
}

void Stage::advanceFrame(double seconds) {
    // Collect first: listeners may add, remove or drop objects while the event goes round.
    std::vector<DisplayPtr> listening;
    std::vector<DisplayObject*> todo{this};
    while (!todo.empty()) {
        DisplayObject* o = todo.back();
        todo.pop_back();
        if (o->hasEventListener(EventType::EnterFrame)) listening.push_back(o->shared_from_this());
        // Pushed last to first, so children come off the stack in order, after their parent.
        if (auto* c = dynamic_cast<Container*>(o))
            for (auto it = c->children().rbegin(); it != c->children().rend(); ++it)
                todo.push_back(it->get());
    }
    for (auto& o : listening) {
        // Skips objects that an earlier listener took off the stage.
        if (o.get() != this && o->stage() != this) continue;
        EnterFrameEvent e(seconds);
        o->dispatchEvent(e);
    }
}

}  // namespace bw
