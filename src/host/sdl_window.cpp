#include "host/sdl_window.h"

#include <SDL_syswm.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace bw::host {

namespace {

// Runs `fn` with standard error held back, and gives back what was written there.
std::string heldBackStderr(const std::function<void()>& fn) {
    std::fflush(stderr);
    FILE* sink = std::tmpfile();
    int saved = sink ? dup(2) : -1;
    if (saved < 0) {
        if (sink) std::fclose(sink);
        fn();
        return {};
    }
    dup2(fileno(sink), 2);
    fn();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::string text;
    std::rewind(sink);
    char buffer[512];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, sink)) > 0;) text.append(buffer, n);
    std::fclose(sink);
    return text;
}

bool showsNothing(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

std::string withCause(const char* what, const char* cause) {
    return cause && *cause ? fmt::format("{}: {}", what, cause) : std::string(what);
}

}  // namespace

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
    // Drivers that SDL tries and drops on the way (no Wayland socket, say) complain on standard error;
    // that is passed on only when a display is found, for without one the line below says it all.
    int status = 0;
    std::string said = heldBackStderr([&] { status = SDL_InitSubSystem(SDL_INIT_VIDEO); });
    if (status != 0) throw std::runtime_error(withCause("no display", SDL_GetError()));
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (showsNothing(SDL_GetCurrentVideoDriver()) && !(asked && *asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(
            "no display to open a window on (SDL_VIDEODRIVER=offscreen plays without one)");
    }
    std::fputs(said.c_str(), stderr);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (hidden) flags |= SDL_WINDOW_HIDDEN;
    window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) throw std::runtime_error(withCause("cannot open a window", SDL_GetError()));
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw std::runtime_error(withCause("no OpenGL ES 2", why.c_str()));
    }
    SDL_GL_SetSwapInterval(1);
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11) {
        x11Window_ = info.info.x11.window;
        // Every configure event of the server comes through, so that a size that SDL does not follow
        // is seen too.
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    }
#endif
    measure();
}

SdlWindow::~SdlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::measure() {
#if defined(SDL_VIDEO_DRIVER_X11)
    // On an X server without a window manager a full-screen window keeps the size it was made with,
    // while SDL takes it for the screen's: only the server knows the size drawn into.
    if (x11Window_) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        XWindowAttributes attributes;
        if (SDL_GetWindowWMInfo(window_, &info) &&
            XGetWindowAttributes(info.info.x11.display, x11Window_, &attributes)) {
            width_ = drawableWidth_ = attributes.width;
            height_ = drawableHeight_ = attributes.height;
            return;
        }
    }
#endif
    SDL_GetWindowSize(window_, &width_, &height_);
    SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
}

void SdlWindow::handle(const SDL_Event& e) {
    if (e.type == SDL_WINDOWEVENT && e.window.windowID == SDL_GetWindowID(window_) &&
        (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED))
        measure();
#if defined(SDL_VIDEO_DRIVER_X11)
    if (e.type == SDL_SYSWMEVENT && e.syswm.msg->subsystem == SDL_SYSWM_X11) {
        const XEvent& x = e.syswm.msg->msg.x11.event;
        if (x.type == ConfigureNotify && x.xconfigure.window == x11Window_) measure();
    }
#endif
}

void SdlWindow::drawableSize(int& width, int& height) const {
    width = drawableWidth_;
    height = drawableHeight_;
}

void SdlWindow::windowSize(int& width, int& height) const {
    width = width_;
    height = height_;
}

void SdlWindow::swap() { SDL_GL_SwapWindow(window_); }

void SdlWindow::setFullScreen(bool on) {
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    measure();
}

}  // namespace bw::host
