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
    // Throws std::runtime_error naming the cause when there is no display or no GL ES 2. A driver that
    // shows nothing (SDL's fallback when it finds no display) counts as none unless the user chose it.
    SdlWindow(const std::string& title, int width, int height, bool fullScreen, bool hidden);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    // The window's size as last measured, in drawable pixels and in screen coordinates (mouse
    // positions come in these).
    void drawableSize(int& width, int& height) const;
    void windowSize(int& width, int& height) const;
    // Measures the window again when `e` tells of a change of its size.
    void handle(const SDL_Event& e);
    void swap();
    void setFullScreen(bool on);

private:
    void measure();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    unsigned long x11Window_ = 0;  // 0 when the window is not on an X server
    int width_ = 0, height_ = 0, drawableWidth_ = 0, drawableHeight_ = 0;
};

}  // namespace bw::host
