// The one button idiom of every screen: a pressed look while the finger is down, and the action at a
// release that lands on the very object that was pressed. A release elsewhere only undoes the look.
#pragma once

#include <functional>
#include <memory>

#include "engine/display_object.h"

namespace bw {

enum class PressedLook {
    Frame,       // a movie shows frame 1 while pressed, frame 0 otherwise
    ChildFrame,  // the movie's child "bt" does (the options switches)
    Glow,        // a white glow (buttons without a pressed frame)
    None,
};

// `action` runs with the button alive; it may remove or drop the button. The listener lives in the
// button, so an action may capture the screen whose tree holds the button: the screen owns it, and a
// touch's dispatch keeps every ancestor alive until it ends.
void bindButton(const std::shared_ptr<DisplayObject>& button, std::function<void()> action,
                PressedLook look = PressedLook::Frame);

}  // namespace bw
