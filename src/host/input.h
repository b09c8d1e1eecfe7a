// Turns SDL's mouse, finger and key events into the game's touches and back key. The mouse and a
// touch screen are both the finger; Escape is the back key.
#pragma once

#include <SDL.h>

#include <functional>

#include "engine/stage.h"
#include "host/sdl_window.h"

namespace bw::host {

struct InputSinks {
    std::function<void(int id, TouchPhase phase, Point stagePoint)> touch;
    std::function<void()> back;
    std::function<void()> deactivate;
    std::function<void()> activate;
    std::function<void()> quit;
    std::function<void()> resized;
};

class Input {
public:
    Input(SdlWindow& window, InputSinks sinks) : window_(window), sinks_(std::move(sinks)) {}

    // Where the stage lies in the drawable and how large it is in points.
    void setView(Letterbox box, float stageWidth, float stageHeight) {
        box_ = box;
        stageW_ = stageWidth;
        stageH_ = stageHeight;
    }
    void handle(const SDL_Event& e);
    // Handles every event that has arrived.
    void pollEvents();

private:
    Point fromDrawable(float px, float py) const;
    Point fromWindow(int wx, int wy) const;

    SdlWindow& window_;
    InputSinks sinks_;
    Letterbox box_;
    float stageW_ = 960, stageH_ = 640;
    bool mouseDown_ = false;
};

}  // namespace bw::host
