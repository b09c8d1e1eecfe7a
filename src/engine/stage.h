// The root of the display tree: its size in stage points, the fingers on it and the per-frame event.
#pragma once

#include <map>

#include "engine/container.h"

namespace bw {

class Stage : public Container {
public:
    Stage(float width, float height);

    float width() const { return width_; }
    float height() const { return height_; }
    void resize(float width, float height);

    // A finger (id >= 0) or the mouse pointer (id 0) at `point`, in stage points. Began, Moved and Ended
    // come from presses; Hover from a pointer that moves with no button down.
    void touch(int id, TouchPhase phase, Point point);
    // Ends every finger without a release on any object (the app lost focus).
    void cancelTouches();
    // The object under a point of the stage, as a press there would find it.
    DisplayObject* objectAt(Point point);

    // Sends the per-frame event to every object on the stage that listens for it.
    void advanceFrame(double seconds);

private:
    void dispatchTouches(const std::vector<DisplayPtr>& targets);
    float width_;
    float height_;
    std::map<int, Touch> touches_;
    std::weak_ptr<DisplayObject> hoverTarget_;
};

}  // namespace bw
