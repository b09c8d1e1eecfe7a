/*
 * Serves the game's requests to its device through SDL, the standard streams and the values given
 * at construction. Full screen is passed on to the callback, and ordinary debug lines depend on
 * the verbose flag while fault lines do not.
 */
#include "host/desktop_app.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>

namespace bw::host {

DesktopApp::DesktopApp(platform::Kind kind, int screenWidth, int screenHeight, bool verbose,
                       std::function<void(bool)> fullScreen)
    : kind_(kind),
      width_(screenWidth),
      height_(screenHeight),
      verbose_(verbose),
      fullScreen_(std::move(fullScreen)) {}

std::string DesktopApp::language() const {
    std::string code = "en";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // Reported as a phone would: the language alone, but Chinese with its region ("zh-TW").
        if (locales[0].language) {
            code = locales[0].language;
            if (code == "zh" && locales[0].country) code += std::string("-") + locales[0].country;
        }
        // The strings lie inside this one block, so the code is copied out before it is freed.
        SDL_free(locales);
    }
    return code;
}

void DesktopApp::setFullScreen(bool on) {
    // The callback may be empty, and calling an empty std::function would throw.
    if (fullScreen_) fullScreen_(on);
}

void DesktopApp::keepAwake(bool on) {
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void DesktopApp::openUrl(const std::string& url) {
    // Handed to the desktop's own opener as one argument; no shell ever sees it.
    if (SDL_OpenURL(url.c_str()) != 0) debugLine(std::string("openUrl failed: ") + SDL_GetError());
}

void DesktopApp::debugLine(std::string_view line) {
    // A string_view need not end in a null, so the length is passed as the precision.
    if (verbose_) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
}

void DesktopApp::faultLine(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
}

std::int64_t SystemClock::nowMs() const {
    using namespace std::chrono;
    // Wall time, which can jump when the system clock is set.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace bw::host
