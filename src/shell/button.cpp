/*
 * Gives a display object its pressed look and its click. One touch listener remembers the object
 * that was hit when the touch began and compares it with what lies under the finger at release;
 * the action runs only when both are the same.
 */
#include "shell/button.h"

#include "engine/stage.h"
#include "movie/movie.h"

namespace bw {

namespace {

void showPressed(DisplayObject& button, PressedLook look, bool pressed) {
    switch (look) {
        case PressedLook::Frame:
            // A movie with a single frame has no pressed picture, so it is left where it is.
            if (auto* m = dynamic_cast<Movie*>(&button); m && m->numFrames() > 1) m->goTo(pressed ? 1 : 0);
            break;
        case PressedLook::ChildFrame:
            if (auto* c = dynamic_cast<Container*>(&button))
                if (auto* bt = dynamic_cast<Movie*>(c->getChildByName("bt").get()); bt && bt->numFrames() > 1)
                    bt->goTo(pressed ? 1 : 0);
            break;
        case PressedLook::Glow: button.glow = pressed; break;
        case PressedLook::None: break;
    }
}

}  // namespace

void bindButton(const std::shared_ptr<DisplayObject>& button, std::function<void()> action, PressedLook look) {
    // Shared, so that copies of the listener see the same press, and weak inside, so that a
    // remembered press keeps no object alive.
    auto pressedObject = std::make_shared<std::weak_ptr<DisplayObject>>();
    // The button owns this listener; a strong pointer here would be a cycle and the button would
    // never be freed.
    std::weak_ptr<DisplayObject> weak = button;
    button->addEventListener(EventType::Touch, [weak, pressedObject, look, action = std::move(action)](Event& e) {
        auto self = weak.lock();
        if (!self) return;
        auto& te = static_cast<TouchEvent&>(e);
        if (const Touch* t = te.getTouch(*self, TouchPhase::Began)) {
            *pressedObject = t->target;
            showPressed(*self, look, true);
        } else if (const Touch* t = te.getTouch(*self, TouchPhase::Ended)) {
            showPressed(*self, look, false);
            // A button that has left the stage gets no object under the finger, so its action does
            // not run.
            Stage* stage = self->stage();
            DisplayObject* under = stage ? stage->objectAt(t->global) : nullptr;
            auto pressed = pressedObject->lock();
            pressedObject->reset();
            if (pressed && under == pressed.get()) action();
        } else if (te.getTouch(*self, TouchPhase::Hover)) {
            showPressed(*self, look, true);
        } else if (!te.getTouch(*self)) {
            if (pressedObject->expired()) showPressed(*self, look, false);  // the pointer left
        }
    });
}

}  // namespace bw
