/*
 * Translates SDL events into calls on the sinks, with positions in stage points. Each event goes
 * to the window first and then to at most one sink. Mouse positions pass through fromWindow() and
 * finger positions go straight to fromDrawable(), both relying on the box last given to setView().
 */
#include "host/input.h"

namespace bw::host {

// With the box at x 80, 1440 wide, and a stage of 960, pixel 800 becomes 480. Positions on the
// bars are not clamped and fall outside the stage.
Point Input::fromDrawable(float px, float py) const {
    return {(px - box_.x) * stageW_ / float(box_.width), (py - box_.y) * stageH_ / float(box_.height)};
}

Point Input::fromWindow(int wx, int wy) const {
    int ww = 1, wh = 1, dw = 1, dh = 1;
    window_.windowSize(ww, wh);
    window_.drawableSize(dw, dh);
    // Window units and pixels differ on high-density screens: 400 in a window 800 wide is pixel
    // 800 of 1600.
    return fromDrawable(float(wx) * dw / ww, float(wy) * dh / wh);
}

void Input::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
}

void Input::handle(const SDL_Event& e) {
    window_.handle(e);
    switch (e.type) {
        case SDL_QUIT: sinks_.quit(); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                sinks_.deactivate();
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                     e.window.event == SDL_WINDOWEVENT_RESTORED)
                sinks_.activate();
            else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                sinks_.resized();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also sends made-up mouse events for fingers; they are dropped here so that a
            // finger does not count twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            sinks_.touch(0, TouchPhase::Began, fromWindow(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            sinks_.touch(0, mouseDown_ ? TouchPhase::Moved : TouchPhase::Hover,
                         fromWindow(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_)
                break;
            mouseDown_ = false;
            sinks_.touch(0, TouchPhase::Ended, fromWindow(e.button.x, e.button.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int dw = 1, dh = 1;
            window_.drawableSize(dw, dh);
            // Finger ids are large numbers; the game only needs them apart from the mouse's 0.
            int id = 1 + int(e.tfinger.fingerId % 1000);
            TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
            // SDL gives finger positions as fractions from 0 to 1, hence the scaling to pixels.
            sinks_.touch(id, phase, fromDrawable(e.tfinger.x * dw, e.tfinger.y * dh));
            break;
        }
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) sinks_.back();
            break;
        default: break;
    }
}

}  // namespace bw::host
