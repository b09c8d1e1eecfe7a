/*
 * Works out where an object sits in the display tree and delivers events along that tree. Matrices
 * are built from the public fields on each request and chained through the parent pointers, so
 * changing a field needs no notification. Dispatch fixes the path of parents first, then runs each
 * object's listeners from a copy of its list.
 */
#include "engine/display_object.h"

#include <algorithm>
#include <numbers>

#include "engine/container.h"
#include "engine/stage.h"

namespace bw {

namespace {
// Multiplies channel by channel; the added 127 rounds to the nearest value. 0x80 by 0x80 is 16384,
// which gives 64, and a channel of 255 leaves the other factor unchanged.
std::uint32_t multiply(std::uint32_t a, std::uint32_t b) {
    std::uint32_t out = 0;
    for (int shift : {16, 8, 0}) out |= (((a >> shift) & 255) * ((b >> shift) & 255) + 127) / 255 << shift;
    return out;
}
}  // namespace

RenderState RenderState::child(const DisplayObject& c) const {
    return {c.transformationMatrix().then(matrix), alpha * c.alpha,
            std::clamp(brightness + c.brightness, -1.f, 1.f), glow || c.glow,
            c.tint == 0xFFFFFF ? tint : multiply(tint, c.tint)};
}

// Adds or takes whole turns until the angle is in range: 3/2 pi becomes -1/2 pi.
void DisplayObject::setRotation(float radians) {
    constexpr float kPi = std::numbers::pi_v<float>;
    while (radians < -kPi) radians += 2 * kPi;
    while (radians > kPi) radians -= 2 * kPi;
    rotation_ = radians;
}

Stage* DisplayObject::stage() const { return stage_; }

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

Matrix DisplayObject::transformationMatrix() const {
    Matrix m;
    // Without skews both axes turn by the same angle, so one sine and one cosine serve all four
    // entries.
    if (skewX == 0 && skewY == 0) {
        float cs = std::cos(rotation_), sn = std::sin(rotation_);
        m = {scaleX * cs, scaleX * sn, -scaleY * sn, scaleY * cs, x, y};
    } else {
        m = {scaleX * std::cos(skewY + rotation_),
             scaleX * std::sin(skewY + rotation_),
             -scaleY * std::sin(skewX + rotation_),
             scaleY * std::cos(skewX + rotation_),
             x,
             y};
    }
    // Shifts the origin so that the pivot lands on (x, y): unrotated, with x = 100, pivotX = 10
    // and scaleX = 2, tx becomes 80 and local 10 maps to 100.
    if (pivotX != 0 || pivotY != 0) {
        m.tx = x - m.a * pivotX - m.c * pivotY;
        m.ty = y - m.b * pivotX - m.d * pivotY;
    }
    return m;
}

Matrix DisplayObject::transformationMatrixTo(const DisplayObject* space) const {
    // Up the parents until `space`; when `space` is not an ancestor, through the root and back down.
    Matrix m;
    for (const DisplayObject* o = this; o; o = o->parent_) {
        if (o == space) return m;
        m = m.then(o->transformationMatrix());
    }
    // With a null `space` the loop has run past the root, so m already includes the root's own
    // matrix.
    if (!space) return m;
    return m.then(space->transformationMatrixTo(nullptr).inverted());
}

Point DisplayObject::localToGlobal(Point p) const { return transformationMatrixTo(nullptr).apply(p); }

Point DisplayObject::globalToLocal(Point p) const {
    return transformationMatrixTo(nullptr).inverted().apply(p);
}

Rect DisplayObject::getBounds(const DisplayObject* space) const {
    return transformationMatrixTo(space).transform(localBounds());
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!visible || !touchable) return nullptr;
    return localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::render(Painter&, const RenderState&) {}

int DisplayObject::addEventListener(EventType type, Listener listener) {
    int id = nextListenerId_++;
    // The shared pointer lets a listener remove itself: the copy in invokeListeners keeps the
    // function alive until it returns.
    listeners_.push_back({id, type, std::make_shared<Listener>(std::move(listener))});
    return id;
}

void DisplayObject::removeEventListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void DisplayObject::removeEventListeners(EventType type) {
    std::erase_if(listeners_, [type](const Entry& e) { return e.type == type; });
}

void DisplayObject::removeEventListeners() { listeners_.clear(); }

bool DisplayObject::hasEventListener(EventType type) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [type](const Entry& e) { return e.type == type; });
}

void DisplayObject::invokeListeners(Event& event) {
    // A listener may add or remove listeners, or drop this object: work on a copy, keep us alive.
    std::vector<std::pair<int, std::shared_ptr<Listener>>> now;
    for (auto& e : listeners_)
        if (e.type == event.type()) now.emplace_back(e.id, e.fn);
    if (now.empty()) return;
    auto keep = weak_from_this().lock();
    event.currentTarget_ = this;
    for (auto& [id, fn] : now) {
        // A listener removed by an earlier one is skipped, while one added meanwhile is not in the
        // copy and waits for the next event.
        bool stillThere =
            std::any_of(listeners_.begin(), listeners_.end(), [id = id](auto& e) { return e.id == id; });
        if (stillThere) (*fn)(event);
    }
}

void DisplayObject::dispatchEvent(Event& event) {
    event.target_ = this;
    if (!event.bubbles()) {
        invokeListeners(event);
        return;
    }
    std::vector<std::shared_ptr<DisplayObject>> chain;
    for (DisplayObject* o = this; o; o = o->parent_) {
        auto p = o->weak_from_this().lock();
        if (p) chain.push_back(std::move(p));
    }
    for (auto& o : chain) {
        o->invokeListeners(event);
        // Stopping takes effect between objects; the remaining listeners of the current one still
        // run.
        if (event.stopped_) break;
    }
}

void DisplayObject::dispose() { removeEventListeners(); }

void DisplayObject::setStage(Stage* stage) {
    if (stage_ == stage) return;
    // Only going from a stage to none counts as leaving; a direct move to another stage reports
    // AddedToStage.
    bool leaving = stage_ && !stage;
    stage_ = stage;
    Event e(leaving ? EventType::RemovedFromStage : EventType::AddedToStage);
    invokeListeners(e);
}

}  // namespace bw
