// An SDL window with an OpenGL ES 2 context, and the letterbox that fits the stage into it.
#pragma once

#include <SDL.h>

#include <string>

namespace bw::host {

struct Letterbox {
    int x = 0, y = 0, width = 0, height = 0;  // drawable pixels
};

// The largest rectangle of the stage's aspect (clamped to 4:3 .. 2.5:1) centred in the drawable.
Letterbox letterbox(int drawableWidth, int drawableHeight, double stageAspect);

class SdlWindow {
public:
    // Throws std::runtime_error naming the cause when there is no display or no GL ES 2.
    SdlWindow(const std::string& title, int width, int height, bool fullScreen, bool hidden);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    void drawableSize(int& width, int& height) const;
    // The window's size in screen coordinates (mouse positions come in these).
    void windowSize(int& width, int& height) const;
    void swap();
    void setFullScreen(bool on);

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

}  // namespace bw::host
