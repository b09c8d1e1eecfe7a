/*
 * Advances animatables from a snapshot of strong pointers, so that they may add or remove entries,
 * or be dropped, during the pass.
 */
#include "engine/juggler.h"

#include <algorithm>

namespace bw {

void Juggler::add(const std::shared_ptr<Animatable>& object) {
    if (object && !contains(object.get())) objects_.push_back({object.get(), object});
}

void Juggler::remove(const Animatable* object) {
    std::erase_if(objects_, [object](const Entry& e) { return e.key == object; });
}

// An expired entry does not count, so a new object that reuses a dead one's address can still be
// added.
bool Juggler::contains(const Animatable* object) const {
    return std::any_of(objects_.begin(), objects_.end(),
                       [object](const Entry& e) { return e.key == object && !e.object.expired(); });
}

void Juggler::advanceTime(double seconds) {
    std::erase_if(objects_, [](const Entry& e) { return e.object.expired(); });
    std::vector<std::shared_ptr<Animatable>> now;
    now.reserve(objects_.size());
    for (auto& e : objects_)
        if (auto p = e.object.lock()) now.push_back(std::move(p));
    // Checked again just before each call, because an earlier animatable may have removed this
    // one.
    for (auto& p : now)
        if (contains(p.get())) p->advanceTime(seconds);
}

}  // namespace bw
