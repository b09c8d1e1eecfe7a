// The application's side of the machine: what device the game runs on, its screen and language, and
// the few things it asks of the system (full screen, staying awake, quitting, opening links).
#pragma once

#include <string>
#include <string_view>

namespace bw::platform {

enum class Kind { Android, Ios, Desktop };

// "android", "ios", "desktop".
std::string_view kindName(Kind kind);

class App {
public:
    virtual ~App() = default;
    virtual Kind kind() const = 0;
    // The full-screen size in device pixels, landscape (width the longer side).
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    // The device's language setting, such as "de", "zh-CN", "pt".
    virtual std::string language() const = 0;
    virtual void setFullScreen(bool on) = 0;
    virtual void keepAwake(bool on) = 0;
    // Quits at once; the host ends the loop after the current step.
    virtual void exit() = 0;
    // Opens a web, store or mail link with the system; never through a shell.
    virtual void openUrl(const std::string& url) = 0;
    // One debug line (shown only with --verbose).
    virtual void debugLine(std::string_view line) = 0;
    // One line on a fault that the user should hear of, such as a file of the game that is missing or
    // damaged: always shown.
    virtual void faultLine(std::string_view line) = 0;
};

inline std::string_view kindName(Kind kind) {
    switch (kind) {
        case Kind::Android: return "android";
        case Kind::Ios: return "ios";
        case Kind::Desktop: return "desktop";
    }
    return "android";
}

}  // namespace bw::platform
