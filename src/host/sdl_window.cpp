#include "host/sdl_window.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bw::host {

Letterbox letterbox(int drawableWidth, int drawableHeight, double stageAspect) {
    double aspect = std::clamp(stageAspect, 4.0 / 3.0, 2.5);
    Letterbox box;
    if (double(drawableWidth) / drawableHeight > aspect) {
        box.height = drawableHeight;
        box.width = int(std::lround(drawableHeight * aspect));
    } else {
        box.width = drawableWidth;
        box.height = int(std::lround(drawableWidth / aspect));
    }
    box.x = (drawableWidth - box.width) / 2;
    box.y = (drawableHeight - box.height) / 2;
    return box;
}

SdlWindow::SdlWindow(const std::string& title, int width, int height, bool fullScreen, bool hidden) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("no display: {}", SDL_GetError()));
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (hidden) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw std::runtime_error(fmt::format("no OpenGL ES 2: {}", why));
    }
    SDL_GL_SetSwapInterval(1);
}

SdlWindow::~SdlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::drawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

void SdlWindow::windowSize(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }

void SdlWindow::swap() { SDL_GL_SwapWindow(window_); }

void SdlWindow::setFullScreen(bool on) { SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }

}  // namespace bw::host
