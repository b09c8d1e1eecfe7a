#include "app/desktop_loop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/asset_folder.h"
#include "app/register_screens.h"
#include "engine/painter.h"
#include "host/audio/open_audio.h"
#include "host/desktop_app.h"
#include "host/file_store.h"
#include "host/gl_gpu.h"
#include "host/http_client.h"
#include "host/input.h"
#include "host/pango_glyphs.h"
#include "host/plugins/stand_ins.h"
#include "host/sdl_runtime.h"
#include "host/sdl_window.h"
#include "shell/fatal_error.h"
#include "shell/main.h"

namespace bw {

namespace {

// After a stall the game catches up by at most this many steps, then lets the lost time go.
constexpr int kMaxCatchUp = 5;
// A step that works longer than this is reported in the debug output: the player sees it as a hitch.
constexpr double kSlowStepMs = 100;

}  // namespace

int runDesktop(const GameOptions& options) {
    std::string assets = findAssetFolder();
    if (assets.empty()) {
        std::fprintf(stderr, "brasswick: the assets folder is missing beside the program\n");
        return 1;
    }
    int exitStatus = 0;
    try {
        host::SdlRuntime sdl;
        host::SdlWindow window("Brasswick", options.width, options.height, !options.windowed, false);
        int dw = 0, dh = 0;
        window.drawableSize(dw, dh);
        // A screen outside the shapes the game supports is letterboxed to the nearest one it does.
        host::Letterbox screen = host::letterbox(dw, dh, double(dw) / dh);
        host::DesktopApp app(options.kind, screen.width, screen.height, options.verbose, [&](bool on) {
            if (!options.windowed) window.setFullScreen(on);
        });
        host::GlGpu gpu;
        host::PangoGlyphs glyphs(assets + "/fonts/rustler.ttf");
        auto audio = host::openAudio([] { return host::SdlRuntime::ticksMs(); });
        std::filesystem::path saveFolder =
            options.saveDir.empty() ? host::defaultSaveFolder() : std::filesystem::path(options.saveDir);
        host::FileStore store(saveFolder);
        host::SystemClock wall;
        Clocks clocks;
        clocks.random.reseed(std::uint64_t(wall.nowMs()));
        host::HttpClient http;
        host::StandIns standIns(
            options.kind, clocks.timers, [&app](const std::string& l) { app.debugLine(l); }, saveFolder);
        Main main(Platform{app, gpu, glyphs, *audio, store, wall, assets, standIns.plugins(http), true},
                  clocks);
        standIns.attach(main.stage());
        http.attach(clocks.timers);
        registerScreens(main.game());

        host::Input input(
            window, host::InputSinks{
                        .touch = [&](int id, TouchPhase phase, Point p) { main.stage().touch(id, phase, p); },
                        .back = [&] { main.handleKeys(Main::kBackKey); },
                        .deactivate = [&] { main.handleDeactivate(); },
                        .activate = [&] { main.handleActivate(); },
                        .quit = [&] { app.exit(); },
                        .resized = [] {},
                    });
        Painter painter(gpu, main.textContext());
        using Clock = std::chrono::steady_clock;
        auto last = Clock::now();
        double pending = 0;
        while (!app.exitRequested()) {
            window.drawableSize(dw, dh);
            host::Letterbox box =
                host::letterbox(dw, dh, double(main.stage().width()) / main.stage().height());
            input.setView(box, main.stage().width(), main.stage().height());
            input.pollEvents();
            auto now = Clock::now();
            pending += std::chrono::duration<double>(now - last).count();
            last = now;
            int steps = 0;
            while (pending >= Main::kStep && steps < kMaxCatchUp) {
                auto t0 = Clock::now();
                main.step();
                double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
                if (ms > kSlowStepMs) app.debugLine("slow step: " + std::to_string(int(ms)) + " ms");
                pending -= Main::kStep;
                ++steps;
            }
            if (steps == kMaxCatchUp) pending = 0;
            if (steps == 0) {
                // Nothing has changed since the last frame: rest until the next step is due rather
                // than draw it again (without vsync a software rasteriser would take every core).
                host::SdlRuntime::sleepMs(std::max(1, int((Main::kStep - pending) * 1000)));
                continue;
            }
            if (!main.frameworkRunning()) {
                // Deactivated: the steps above ran only the platform timers; nothing is drawn.
                host::SdlRuntime::sleepMs(50);
                continue;
            }
            gpu.setViewport(box.x, box.y, box.width, box.height, dw, dh);
            main.render(painter, dw, dh);
            window.swap();
        }
    } catch (const FatalError& e) {
        std::fprintf(stderr, "brasswick: %s\n", e.what());
        exitStatus = 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brasswick: %s\n", e.what());
        exitStatus = 1;
    }
    return exitStatus;
}

}  // namespace bw
