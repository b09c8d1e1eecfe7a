// Events of the display tree. Touch events bubble from the touched object up to the stage; the others
// reach only the object they are dispatched on.
#pragma once

#include <memory>
#include <vector>

#include "engine/geometry.h"

namespace bw {

class DisplayObject;

enum class EventType { AddedToStage, RemovedFromStage, EnterFrame, Touch };

enum class TouchPhase { Hover, Began, Moved, Stationary, Ended };

// One finger (or the mouse pointer, id 0). Positions are stage points.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    Point global;
    Point previousGlobal;
    // The object the finger pressed (kept through the whole press) or, for hover, the object under it.
    std::weak_ptr<DisplayObject> target;

    // The position in the local space of `space`.
    Point locationIn(const DisplayObject& space) const;
};

class Event {
public:
    explicit Event(EventType type) : type_(type) {}
    virtual ~Event() = default;
    EventType type() const { return type_; }
    DisplayObject* target() const { return target_; }
    DisplayObject* currentTarget() const { return currentTarget_; }
    bool bubbles() const { return type_ == EventType::Touch; }
    void stopPropagation() { stopped_ = true; }

private:
    friend class DisplayObject;
    EventType type_;
    DisplayObject* target_ = nullptr;
    DisplayObject* currentTarget_ = nullptr;
    bool stopped_ = false;
};

class TouchEvent : public Event {
public:
    explicit TouchEvent(std::vector<Touch> touches) : Event(EventType::Touch), touches_(std::move(touches)) {}
    const std::vector<Touch>& touches() const { return touches_; }
    // The first touch in `phase` whose target is `target` or lies inside it; nullptr when none.
    const Touch* getTouch(const DisplayObject& target, TouchPhase phase) const;
    // Any touch on `target` or inside it, in any phase.
    const Touch* getTouch(const DisplayObject& target) const;

private:
    std::vector<Touch> touches_;
};

struct EnterFrameEvent : Event {
    explicit EnterFrameEvent(double seconds) : Event(EventType::EnterFrame), passedTime(seconds) {}
    double passedTime;
};

}  // namespace bw
