// The display tree. A parent owns its children (shared pointers); tweens, clocks and timers hold weak
// pointers, so whatever they animate ends when the tree lets go of it. Positions are stage points,
// rotations and skews radians, alpha 0 to 1.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/events.h"
#include "engine/geometry.h"

namespace bw {

class Container;
class Stage;
class Painter;

using Listener = std::function<void(Event&)>;

// What a drawn object inherits: local space to the stage, and alpha, brightness and glow from above.
struct RenderState {
    Matrix matrix;
    float alpha = 1;
    float brightness = 0;
    bool glow = false;
    // Multiplies the colours drawn, channel by channel (0xFFFFFF leaves them as they are).
    std::uint32_t tint = 0xFFFFFF;
    RenderState child(const DisplayObject& c) const;
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    std::string name;
    float x = 0, y = 0;
    float pivotX = 0, pivotY = 0;
    float scaleX = 1, scaleY = 1;
    float skewX = 0, skewY = 0;
    float alpha = 1;
    bool visible = true;
    bool touchable = true;
    // Colour-matrix brightness, -1 (black) to 1 (white); 0 draws the colours as they are.
    float brightness = 0;
    // A white glow around the object (pressed buttons without a pressed frame).
    bool glow = false;
    // A colour that the object and its children are drawn through, channel by channel (a night light).
    std::uint32_t tint = 0xFFFFFF;

    float rotation() const { return rotation_; }
    // Normalised to -pi..pi; equal skews are a rotation, so setting it keeps the skews apart.
    void setRotation(float radians);

    Container* parent() const { return parent_; }
    Stage* stage() const;
    void removeFromParent();

    // Local space to the parent's space.
    Matrix transformationMatrix() const;
    // Local space to `space` (nullptr: the stage's root space).
    Matrix transformationMatrixTo(const DisplayObject* space) const;
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;

    // Bounds of what this object draws, in `space` (nullptr: the root space).
    virtual Rect getBounds(const DisplayObject* space) const;
    // The deepest touchable, visible object under `local` (this object's space), or nullptr.
    virtual DisplayObject* hitTest(Point local);
    // Draws the object; `state` already holds this object's own transform, alpha and brightness.
    virtual void render(Painter& painter, const RenderState& state);

    int addEventListener(EventType type, Listener listener);
    void removeEventListener(int id);
    void removeEventListeners(EventType type);
    void removeEventListeners();
    bool hasEventListener(EventType type) const;
    // Runs the listeners of this object, then (for bubbling events) of each parent up to the stage.
    void dispatchEvent(Event& event);

    // Lets go of listeners (and, for containers, disposes the children). The object may still be
    // referenced and touched afterwards; it simply does nothing more.
    virtual void dispose();

    template <class T>
    std::shared_ptr<T> sharedAs() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

protected:
    virtual Rect localBounds() const { return {}; }
    // Tells this object (and a container's children) that it joined or left the stage.
    virtual void setStage(Stage* stage);

private:
    friend class Container;
    void invokeListeners(Event& event);

    struct Entry {
        int id;
        EventType type;
        std::shared_ptr<Listener> fn;
    };
    std::vector<Entry> listeners_;
    int nextListenerId_ = 1;
    float rotation_ = 0;
    Container* parent_ = nullptr;
    Stage* stage_ = nullptr;
};

using DisplayPtr = std::shared_ptr<DisplayObject>;

}  // namespace bw
