/*
 * Turns touches on a display object into a bounded vertical drag with a glide after release. The
 * listener sorts a touch into began, moved or ended: began notes the finger and the frame count,
 * moved shifts the list step by step, and ended picks a glide target from the net swipe. The list
 * is held weakly, so the phases do nothing once it is gone.
 */
#include "screens/drag_list.h"

#include <cmath>

#include "engine/events.h"

namespace bw {

namespace {
constexpr int kGlideFrames = 60;
constexpr float kEdge = 0.25f;
}  // namespace

void DragList::attach(const std::shared_ptr<DisplayObject>& list) {
    if (listener_ >= 0 && list_.lock() == list) return;
    detach();
    list_ = list;
    listener_ = list->addEventListener(EventType::Touch, [this](Event& e) {
        auto list = list_.lock();
        if (!list) return;
        auto& te = static_cast<TouchEvent&>(e);
        if (const Touch* t = te.getTouch(*list, TouchPhase::Began))
            began(t->global.y);
        else if (const Touch* t = te.getTouch(*list, TouchPhase::Moved))
            moved(t->global.y);
        else if (const Touch* t = te.getTouch(*list, TouchPhase::Ended))
            ended(t->global.y);
    });
}

void DragList::detach() {
    if (auto list = list_.lock(); list && listener_ >= 0) list->removeEventListener(listener_);
    listener_ = -1;
}

void DragList::began(float fingerY) {
    auto list = list_.lock();
    if (!list) return;
    t_y_ = start_y_ = int(fingerY);
    // A glide still running would pull the list away from the finger.
    tweens_.killTweensOf(list.get());
    localTik_ = frames_();
}

void DragList::moved(float fingerY) {
    auto list = list_.lock();
    if (!list) return;
    onMove_ = true;
    if (fingerY < float(t_y_) && list->y >= top_) {
        list->y -= float(int(float(t_y_) - fingerY));
        // The reference follows the finger even when the list is clamped, so a reversal moves it
        // at once.
        t_y_ = int(fingerY);
        if (list->y < top_) list->y = top_;
    } else if (fingerY > float(t_y_) && list->y <= bottom_) {
        list->y += float(int(fingerY - float(t_y_)));
        t_y_ = int(fingerY);
        if (list->y > bottom_) list->y = bottom_;
    }
}

void DragList::ended(float fingerY) {
    auto list = list_.lock();
    if (!list) return;
    end_y_ = int(fingerY);
    const float y = list->y;
    float target = y;
    // With top 0 and a swipe up of 50, a list at 100 aims for 50; one at 40 would overshoot, so d
    // becomes int(39.75) = 39 and the target 1.
    if (start_y_ > end_y_ && y >= top_ + kEdge) {
        float d = float(start_y_ - end_y_);
        if (y - d <= top_ + kEdge) d = float(int(y - (top_ + kEdge)));
        target = y - d;
    } else if (start_y_ < end_y_ && y <= bottom_ + kEdge) {
        float d = float(end_y_ - start_y_);
        if (y + d > bottom_ + kEdge) d = float(int(bottom_ - y));
        target = y + d;
    }
    const int n = frames_() - localTik_;
    if (n < kGlideFrames) {
        // A glide lasts n / 10 seconds, 0.6 for 6 frames; with no frame elapsed the list jumps to
        // the target.
        if (n == 0)
            list->y = target;
        else
            tweens_.to(list, n / 10.0, TweenVars{.to = {{TweenProp::Y, target}}, .ease = Ease::ExpoOut});
    }
    onMove_ = false;
}

}  // namespace bw
