// A vertically dragged list of the shop with its glide: the finger drags it between two bounds and a
// quick swipe (under 60 frames) glides it the whole net swipe distance once more. Frames are counted by
// the owner's frame counter; positions are stage points.
#pragma once

#include <functional>
#include <memory>

#include "engine/display_object.h"
#include "engine/tweener.h"

namespace bw {

class DragList {
public:
    // `top` and `bottom` bound the list's y; `frames` reads the owner's frame counter; the glide runs
    // on `tweens`.
    DragList(float top, float bottom, std::function<int()> frames, Tweener& tweens)
        : top_(top), bottom_(bottom), frames_(std::move(frames)), tweens_(tweens) {}

    void attach(const std::shared_ptr<DisplayObject>& list);
    void detach();
    // The list was dragged during the current touch, and the frames since that touch began.
    bool dragged() const { return onMove_; }
    int framesSinceTouch() const { return frames_() - localTik_; }

    // The phases, with the finger's stage y.
    void began(float fingerY);
    void moved(float fingerY);
    void ended(float fingerY);

private:
    std::weak_ptr<DisplayObject> list_;
    int listener_ = -1;
    float top_, bottom_;
    std::function<int()> frames_;
    Tweener& tweens_;
    int t_y_ = 0, start_y_ = 0, end_y_ = 0;
    int localTik_ = 0;
    bool onMove_ = false;
};

}  // namespace bw
