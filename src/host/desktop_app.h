// The application services of the desktop: it can present itself as an Android or iOS device, so that
// a player gets the phone's behaviour, or as a plain desktop.
#pragma once

#include <functional>
#include <string>

#include "platform/app.h"
#include "platform/clock.h"

namespace bw::host {

class DesktopApp : public platform::App {
public:
    DesktopApp(platform::Kind kind, int screenWidth, int screenHeight, bool verbose,
               std::function<void(bool)> fullScreen);

    platform::Kind kind() const override { return kind_; }
    int screenWidth() const override { return width_; }
    int screenHeight() const override { return height_; }
    std::string language() const override;
    void setFullScreen(bool on) override;
    void keepAwake(bool on) override;
    void exit() override { exitRequested_ = true; }
    void openUrl(const std::string& url) override;
    void debugLine(std::string_view line) override;
    void faultLine(std::string_view line) override;

    bool exitRequested() const { return exitRequested_; }
    void setScreenSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

private:
    platform::Kind kind_;
    int width_, height_;
    bool verbose_;
    bool exitRequested_ = false;
    std::function<void(bool)> fullScreen_;
};

class SystemClock : public platform::WallClock {
public:
    std::int64_t nowMs() const override;
};

}  // namespace bw::host
