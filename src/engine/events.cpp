/*
 * Finds the touch that concerns a given object by climbing from each touch's target through its
 * parents.
 */
#include "engine/events.h"

#include "engine/container.h"

namespace bw {

Point Touch::locationIn(const DisplayObject& space) const { return space.globalToLocal(global); }

namespace {
// A null object is inside nothing, so a touch whose target has been destroyed matches no one.
bool inside(const DisplayObject* object, const DisplayObject& target) {
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o == &target) return true;
    return false;
}
}  // namespace

// The result points into touches_ and is valid only as long as the event.
const Touch* TouchEvent::getTouch(const DisplayObject& target, TouchPhase phase) const {
    for (auto& t : touches_)
        if (t.phase == phase && inside(t.target.lock().get(), target)) return &t;
    return nullptr;
}

const Touch* TouchEvent::getTouch(const DisplayObject& target) const {
    for (auto& t : touches_)
        if (inside(t.target.lock().get(), target)) return &t;
    return nullptr;
}

}  // namespace bw
