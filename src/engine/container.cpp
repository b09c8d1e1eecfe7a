/*
 * Keeps an ordered list of child display objects and passes rendering, hit tests, stage changes
 * and disposal down to them. List order is drawing order, so the last child lies on top and is
 * tried first for a hit. A child has one parent: addChildAt takes it from the old one before
 * linking it here, and removal clears both its parent and its stage.
 */
#include "engine/container.h"

#include <algorithm>

#include "engine/stage.h"

namespace bw {

// Children can outlive the container through other owners, so their plain parent pointer must not
// be left dangling.
Container::~Container() {
    for (auto& c : children_) c->parent_ = nullptr;
}

void Container::addChild(DisplayPtr child) { addChildAt(std::move(child), numChildren()); }

void Container::addChildAt(DisplayPtr child, int index) {
    if (!child || child.get() == this) return;
    if (child->parent_ == this) {
        // A child already here is only moved, without leaving the stage.
        setChildIndex(child.get(), index);
        return;
    }
    child->removeFromParent();
    index = std::clamp(index, 0, numChildren());
    child->parent_ = this;
    DisplayObject* raw = child.get();
    children_.insert(children_.begin() + index, std::move(child));
    if (stage()) raw->setStage(stage());
}

void Container::removeChild(const DisplayObject* child) {
    int i = getChildIndex(child);
    if (i >= 0) removeChildAt(i);
}

DisplayPtr Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    // Holds the child across the erase, which may drop the last other reference to it.
    DisplayPtr child = children_[index];
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    child->setStage(nullptr);
    return child;
}

void Container::removeChildren() {
    while (!children_.empty()) removeChildAt(numChildren() - 1);
}

DisplayPtr Container::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index];
}

DisplayPtr Container::getChildByName(std::string_view childName) const {
    for (auto& c : children_)
        if (c->name == childName) return c;
    return nullptr;
}

// Follows names split by slashes: "a/b" finds a, then b inside it. Each level takes the first
// child of that name and never goes back to try a later namesake; an empty path gives null.
DisplayPtr Container::getChildByPath(std::string_view path) const {
    const Container* at = this;
    DisplayPtr found;
    while (!path.empty()) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        if (!at) return nullptr;
        found = at->getChildByName(part);
        if (!found) return nullptr;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
        at = dynamic_cast<const Container*>(found.get());
    }
    return found;
}

int Container::getChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == child) return i;
    return -1;
}

// `index` counts in the list without the child: moving A of A, B, C to 2 first leaves B, C, then
// inserts at the end, giving B, C, A.
void Container::setChildIndex(const DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0) return;
    DisplayPtr keep = children_[from];
    children_.erase(children_.begin() + from);
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, std::move(keep));
}

bool Container::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o == this) return true;
    return false;
}

void Container::sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less) {
    // Stable, so children that compare equal keep their drawing order.
    std::stable_sort(children_.begin(), children_.end(),
                     [&](const DisplayPtr& a, const DisplayPtr& b) { return less(*a, *b); });
}

Rect Container::getBounds(const DisplayObject* space) const {
    Rect r;
    bool any = false;
    for (auto& c : children_) {
        Rect b = c->getBounds(space);
        if (!any) {
            r = b;
            any = true;
        } else {
            r.unite(b);
        }
    }
    if (!any) {
        // Without children the bounds are the container's own origin in `space`, with no size.
        Point o = transformationMatrixTo(space).apply({0, 0});
        r = {o.x, o.y, 0, 0};
    }
    return r;
}

DisplayObject* Container::hitTest(Point local) {
    if (!visible || !touchable) return nullptr;
    // Runs against the drawing order, so the topmost child that is hit wins.
    for (int i = numChildren() - 1; i >= 0; --i) {
        auto& c = children_[i];
        Point p = c->transformationMatrix().inverted().apply(local);
        if (DisplayObject* hit = c->hitTest(p)) return touchGroup ? this : hit;
    }
    return nullptr;
}

void Container::render(Painter& painter, const RenderState& state) {
    for (auto& c : children_) {
        if (!c->visible || c->alpha <= 0 || c->scaleX == 0 || c->scaleY == 0) continue;
        RenderState s = state.child(*c);
        if (c->glow && !state.glow) {
            // A white glow of two points: the object drawn white, faint, around itself.
            for (Point d : {Point{-2, 0}, Point{2, 0}, Point{0, -2}, Point{0, 2}}) {
                // The offsets are added to the finished matrix's translation, so its scale and
                // rotation do not alter them.
                RenderState halo = s;
                halo.matrix.tx += d.x;
                halo.matrix.ty += d.y;
                halo.alpha *= 0.45f;
                halo.brightness = 1;
                c->render(painter, halo);
            }
        }
        c->render(painter, s);
    }
}

void Container::dispose() {
    // Walks a copy, because a child's dispose may change children_.
    for (auto& c : std::vector<DisplayPtr>(children_)) c->dispose();
    DisplayObject::dispose();
}

void Container::setStage(Stage* s) {
    DisplayObject::setStage(s);
    // A stage change may lead to children being moved or removed; the copy keeps the walk valid,
    // and the parent check passes over those that have left.
    for (auto& c : std::vector<DisplayPtr>(children_))
        if (c->parent_ == this) c->setStage(s);
}

}  // namespace bw
