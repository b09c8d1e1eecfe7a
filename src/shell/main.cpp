/*
 * Owns the stage, the game, the asset manager and the native loading layer, and drives them from
 * the host's calls. The constructor fits the stage, creates the game and queues the start-up
 * files; progress reports feed the bar and the game's libraries until ratio 1 leads to
 * startGame(). From then on step() advances the clocks and render() draws the stage with the
 * native layer above it. running_ is the shared switch: deactivation clears it, and all clocks but
 * the timers stand still until activation.
 */
#include "shell/main.h"

#include <fmt/format.h>

#include "chimebox/sound_manager.h"
#include "engine/image.h"
#include "engine/painter.h"
#include "shell/bitmap_font_file.h"
#include "shell/game.h"
#include "shell/loose_pictures.h"
#include "shell/popup.h"

namespace bw {

namespace {

// The start-up queue, in load order; paths are relative to the application's asset folder.
const char* const kQueue[] = {
    "sounds",
    "textures",
    "gameAssets.zip",
    "menuAssets.zip",
    "particles/particle_crit-hit.sde",
    "particles/particle_hit.sde",
    "particles/particle_horse_speed.sde",
    "fonts/purple_font_1.fnt",
    "fonts/purple_font_1.png",
    "fonts/red_font_1.fnt",
    "fonts/red_font_1.png",
    "fonts/white_font_1.fnt",
    "fonts/white_font_1.png",
    "fonts/white_font_4.fnt",
    "fonts/white_font_4.png",
    "fonts/yellow_font_1.fnt",
    "fonts/yellow_font_1.png",
    "fonts/orange_font_1.fnt",
    "fonts/orange_font_1.png",
};
const char* const kBitmapFonts[] = {"purple_font_1", "red_font_1",    "white_font_1",
                                    "white_font_4",  "yellow_font_1", "orange_font_1"};

}  // namespace

Main::Main(Platform platform, Clocks& clocks) : platform_(std::move(platform)), clocks_(clocks) {
    inst = this;
    platform_.app.setFullScreen(true);
    int W = platform_.app.screenWidth(), H = platform_.app.screenHeight();
    fit_ = fitStage(W, H, platform_.app.kind());
    mX = fit_.mX;
    movedY = fit_.movedY;
    iphoneX = fit_.iphoneX;
    // Used for the log line only; the fit itself comes from fitStage().
    double fitted32 = std::min(double(W), H * 1.5);
    debug(fmt::format("mX: {} movedY: {} W: {} 3:2 width: {}", mX, movedY, W, fitted32));

    textContext_.glyphs = &platform_.glyphs;
    textContext_.bitmapFonts = &fonts_;
    // Device pixels for one stage unit: a screen 720 pixels high with a stage height of 640 gives
    // 1.125.
    textContext_.pixelsPerPoint = float(double(H) / fit_.height);
    stage_ = std::make_shared<Stage>(float(fit_.width), float(fit_.height));
    game_ = std::make_shared<Game>(*this);
    stage_->addChild(game_);
    native_ = std::make_shared<Container>();
    running_ = true;

    // The manager's lines are each about one file that it cannot use.
    assets_ = std::make_unique<AssetManager>(platform_.gpu, platform_.assetsDir, postToLaterFrame(), 1,
                                             [this](const std::string& line) { assetFault(line); });
    for (const char* path : kQueue) assets_->enqueue(path);
    assets_->loadQueue([this](double ratio) {
        // The bar is created by initElements(), after this call, and dropped again by the timer in
        // startGame(), so it may be null at either end.
        if (nativeBar_) nativeBar_->setRatio(float(ratio));
        game_->prepareLibraries(*assets_);
        if (ratio >= 1) startGame();
    });
    initElements();
    if (platform_.app.kind() != platform::Kind::Desktop) platform_.app.keepAwake(true);
}

Main::~Main() {
    // Releasing the game and the stage here makes them go before assets_. Left to member order,
    // assets_ would be destroyed first, as it is declared after them. inst stays set meanwhile, so
    // code run by their destructors can still reach it.
    game_.reset();
    stage_.reset();
    if (inst == this) inst = nullptr;
}

void Main::initElements() {
    // The loading picture is read on its own, before the queue reaches the textures folder.
    if (TexturePtr picture = assets_->loadLoosePicture("textures/loading_background.jpg")) {
        auto image = std::make_shared<Image>(picture);
        // The same offsets that LoadingOverlay gives its own background: -320 + mX across and -40
        // + movedY / 2 down.
        image->x = float(-320 + mX);
        image->y = float(-40 + movedY / 2);
        nativePicture_ = image;
        native_->addChild(image);
    }
    // Ten device pixels in stage units: with 640 units over 1280 pixels the bar is 5 units high.
    float barHeight = 10 * float(fit_.height) / float(platform_.app.screenHeight());
    nativeBar_ = std::make_shared<ProgressBar>(float(fit_.width), barHeight);
    if (platform_.app.kind() == platform::Kind::Ios) nativeBar_->y = float(fit_.height) - barHeight;
    native_->addChild(nativeBar_);
}

void Main::startGame() {
    for (const char* font : kBitmapFonts) {
        std::string error;
        // The .fnt bytes and the .png texture are looked up under the same name, one as a byte
        // array and one as a texture.
        auto parsed = parseBitmapFont(assets_->getByteArray(font).get(), assets_->getTexture(font), error);
        if (parsed)
            fonts_.add(font, std::move(parsed));
        else if (assets_->getByteArray(font) && assets_->getTexture(font))
            assetFault(fmt::format("fonts/{}.fnt: {}", font, error));
        else  // a file of the font that is missing or unreadable has been reported as the queue loaded
            debug(fmt::format("fonts/{}.fnt: {}", font, error));
    }
    for (const std::string& line : missingLoosePictures(*assets_, platform_.assetsDir)) assetFault(line);
    game_->start(*assets_);
    // The native picture stays for about nine steps after the game starts, so it covers the change
    // to the first screen. The bar and the picture are released as well as removed.
    removeNativeTimer_ = clocks_.timers.start(150, 1, [this] {
        if (nativePicture_) nativePicture_->removeFromParent();
        if (nativeBar_) nativeBar_->removeFromParent();
        nativePicture_.reset();
        nativeBar_.reset();
    });
}

void Main::step() {
    // Timers run ahead of the running_ test, so the removal of the native layer still falls due
    // while the game is deactivated.
    clocks_.timers.advance(kStep * 1000);
    if (!running_) return;
    clocks_.juggler.advanceTime(kStep);
    clocks_.frameTweens.advance(kStep);
    clocks_.tweens.advance(kStep);
    // The frame event comes after the clocks, so its listeners see the values of this step.
    stage_->advanceFrame(kStep);
}

void Main::render(Painter& painter, int, int) {
    painter.begin(stage_->width(), stage_->height(), 0x000000);
    RenderState root;
    stage_->render(painter, root);
    native_->render(painter, root);
    painter.end();
}

void Main::handleDeactivate() {
    if (platform_.app.kind() == platform::Kind::Desktop) return;
    try {
        // Thrown to skip both the sound and the ad call before start-up has made the sound
        // manager. The catch swallows it, and the pause below happens in any case.
        if (!Game::_sound) throw std::runtime_error("no sound yet");
        Game::_sound->handleSounds(true);
        game_->doAds("deactivate");
    } catch (const std::exception&) {
    }
    running_ = false;
    // The release of a finger that is down now may never arrive, so open touches are ended here.
    stage_->cancelTouches();
}

void Main::handleActivate() {
    if (platform_.app.kind() == platform::Kind::Desktop) return;
    // Set before the try block, so a failing sound or ad call cannot leave the game paused.
    running_ = true;
    try {
        if (!Game::_sound) throw std::runtime_error("no sound yet");
        Game::_sound->handleSounds(false);
        game_->doAds("activate");
    } catch (const std::exception&) {
    }
}

void Main::handleKeys(int keyCode) {
    if (platform_.app.kind() == platform::Kind::Desktop || keyCode != kBackKey) return;
    try {
        // The first case that applies takes the key: an open home ad, then the run, then the
        // cover. In other windows the key does nothing.
        if (game_->doCloseHomeAds()) {
            Game::playSound("click");
        } else if (Game::window == "game") {
            if (game_->screens().backInRun()) Game::playSound("click");
        } else if (Game::window == "cover") {
            if (auto* exitPopup = dynamic_cast<Popup*>(game_->getChildByName("exitPopup").get())) {
                // No click is played here, since on_close_bt() plays its own. A second press on
                // the cover thus closes the question that the first one opened.
                exitPopup->on_close_bt();
            } else {
                game_->askExit();
            }
        }
    } catch (const std::exception& e) {
        debug(std::string("handleKeys error: ") + e.what());
    }
}

void Main::switchModes() { debug("orientation: rotatedLeft, rotatedRight"); }

void Main::ExitGame() {
    exitRequested_ = true;
    platform_.app.exit();
}

void Main::loadAsset(AssetManager& assets, const std::string& path, std::function<void()> onComplete) {
    assets.enqueue(path);
    assets.loadQueue([onComplete = std::move(onComplete)](double ratio) {
        // Reports below 1 are ignored, and an empty onComplete is allowed.
        if (ratio >= 1 && onComplete) onComplete();
    });
}

// An assetType other than "byteArray" and "texture" removes nothing.
void Main::removeAsset(AssetManager& assets, const std::string& id, const std::string& assetType) {
    if (assetType == "byteArray")
        assets.removeAsset(id, AssetKind::ByteArray);
    else if (assetType == "texture")
        assets.removeAsset(id, AssetKind::Texture);
}

void Main::assetFault(const std::string& line) {
    std::string said = platform_.assetsDir + "/" + line;
    // insert() tells whether the full text, path included, is new; a repeat is dropped silently.
    if (faultsSaid_.insert(said).second) platform_.app.faultLine(said);
}

PostToLaterFrame Main::postToLaterFrame() {
    // A delay of 0 still waits for the next advance of frameTweens. step() skips that while
    // running_ is false, so load steps posted here wait until the game is active again.
    return [this](std::function<void()> fn) { clocks_.frameTweens.delayedCall(0, std::move(fn), stage_); };
}

}  // namespace bw
