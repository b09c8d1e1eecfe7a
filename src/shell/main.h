// The native entry: fits the design stage to the screen, starts the display framework with Game as its
// root, shows the native loading picture and bar while the asset queue loads, and passes on the
// application's activation, deactivation and back key. The host drives it one display frame at a time.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/assets.h"
#include "engine/container.h"
#include "engine/stage.h"
#include "engine/text_field.h"
#include "shell/environment.h"
#include "shell/stage_fit.h"
#include "utils/progress_bar.h"

namespace bw {

class Game;
class Painter;

class Main {
public:
    static constexpr int StageWidth = 960;
    static constexpr int StageHeight = 640;
    // The platform's back key.
    static constexpr int kBackKey = 16777238;
    // Seconds of one game step: the game steps 60 times a second whatever the display does.
    static constexpr double kStep = 1.0 / 60.0;

    inline static Main* inst = nullptr;

    Main(Platform platform, Clocks& clocks);
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    double mX = 0;
    double movedY = 0;
    double iphoneX = 0;

    Stage& stage() { return *stage_; }
    Game& game() { return *game_; }
    Clocks& clocks() { return clocks_; }
    Platform& platform() { return platform_; }
    AssetManager& assets() { return *assets_; }
    // Drawn above the stage in device pixels until the game's first screen is up.
    Container& nativeLayer() { return *native_; }
    const TextContext& textContext() const { return textContext_; }
    bool frameworkRunning() const { return running_; }
    bool exitRequested() const { return exitRequested_; }

    // One display frame: timers always; the framework's clocks and the frame event while it runs.
    void step();
    void render(Painter& painter, int drawableWidth, int drawableHeight);

    void handleActivate();
    void handleDeactivate();
    void handleKeys(int keyCode);
    void switchModes();
    void ExitGame();

    // Queues a file or folder under the application folder and loads it; `onComplete` runs at ratio 1.
    void loadAsset(AssetManager& assets, const std::string& path, std::function<void()> onComplete);
    // Runs a step on a later frame of the framework's clock (asset and library loads).
    PostToLaterFrame postToLaterFrame();
    // Says on the fault channel that a file of the asset folder cannot be used: `line` begins with the
    // file's path below that folder and goes on with the fault. Each line is said once a launch.
    void assetFault(const std::string& line);
    void removeAsset(AssetManager& assets, const std::string& id, const std::string& assetType = "byteArray");

private:
    void initElements();
    void startGame();
    void debug(const std::string& line) { platform_.app.debugLine(line); }

    Platform platform_;
    Clocks& clocks_;
    StageFit fit_;
    BitmapFonts fonts_;
    TextContext textContext_;
    std::shared_ptr<Stage> stage_;
    std::shared_ptr<Game> game_;
    std::unique_ptr<AssetManager> assets_;
    std::shared_ptr<Container> native_;
    std::shared_ptr<DisplayObject> nativePicture_;
    std::shared_ptr<ProgressBar> nativeBar_;
    Timer removeNativeTimer_;
    std::set<std::string> faultsSaid_;
    bool running_ = false;
    bool exitRequested_ = false;
};

}  // namespace bw
