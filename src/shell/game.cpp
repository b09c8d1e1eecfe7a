/*
 * Wires the game to its data, texts, sound, libraries and services, and runs the start-up chain.
 * start makes the services, the loading overlay and the sound, then the chain goes through
 * callbacks: game library, menu library, a wait, the save, and at last the cover screen. Each link
 * begins the next, so a later step may rely on what an earlier one stored. The statics point into
 * the one living Game. Service failures are mostly caught and written as debug lines, while a
 * library that fails to load throws FatalError.
 */
#include "shell/game.h"

#include <fmt/format.h>

#include "chimebox/sound_manager.h"
#include "movie/library_loader.h"
#include "services/mobile_ads.h"
#include "shell/button.h"
#include "shell/fatal_error.h"
#include "shell/main.h"
#include "shell/popup.h"
#include "texts/languages.h"

namespace bw {

// Silent until start has made the sound manager.
void Game::playSound(const std::string& what) {
    if (_sound) _sound->playSound(what);
}

TextValue Game::GetText(const std::string& id) { return _dataText->getText(id); }

std::string Game::GetString(const std::string& id) { return _dataText->text(id); }

// Needs a living Game on which start has already run, since both pointers are null before that.
AssetManager& Game::assets() { return *inst->assets_; }

// Sets the statics again because they outlast any one Game, so a new one would otherwise begin
// with the last one's window, statistics and sizes. The English table is there so that texts can
// be asked for before the save names a language.
Game::Game(Main& main) : main_(main) {
    inst = this;
    name = "Game";
    text_ = makeTextTable("en");
    _dataText = text_.get();
    data_ = std::make_unique<Data>();
    _data = data_.get();
    window.clear();
    stat = {};
    GAME_WIDTH = 960;
    GAME_HEIGHT = 640;
    SOUND = MUSIC = true;
    _font = _fontWeaponsName = "rustler";
    screenLayer_ = std::make_shared<Container>();
    screenLayer_->name = "screens";
    addChild(screenLayer_);
}

// The movie creators are static and would outlive the Game unless released here. The plain
// pointers are cleared only while they still belong to this Game; a newer one has already pointed
// them at its own members.
Game::~Game() {
    _movieCreator.reset();
    _menumovieCreator.reset();
    _covermovieCreator.reset();
    _minigamemovieCreator.reset();
    if (inst == this) {
        inst = nullptr;
        _data = nullptr;
        _dataText = nullptr;
        _sound = nullptr;
    }
}

void Game::debug(const std::string& line) { main_.platform().app.debugLine(line); }

// Must run once the Game is held by a shared_ptr, as weak_from_this is empty otherwise. The
// overlay has to exist before showLoading, which uses it without a check.
void Game::start(AssetManager& assets) {
    assets_ = &assets;
    Platform& p = main_.platform();
    services_ = std::make_unique<MobileAdsAndInapps>(
        ServicesHooks{
            .debug = [this](const std::string& line) { debug(line); },
            .fault = [this](const std::string& line) { main_.platform().app.faultLine(line); },
            .continuation = [this](const std::string& name) { screens_.runContinuation(name); },
            .rewardComplete = [this](const std::string& result) { rewardComplete(result); },
            .showError = [this](const std::string& text) { showError(text); },
            .writeSO = [this] { writeSO(); },
            .handleSounds =
                [](bool mute) {
                    // The services are made before the sound manager, so the pointer is looked up
                    // at each call and may still be null.
                    if (_sound) _sound->handleSounds(mute);
                },
            .switchModes = [this] { main_.switchModes(); },
            .tutorial = []() -> Tutorial& { return _data->tutorial; },
            .text = [](const std::string& key) { return GetString(key); },
            .root = [this]() -> Container& { return *this; },
            .layout =
                [this] {
                    // Read at each call, not copied at start, because loadedAndDelayed changes the
                    // stage size later.
                    return StageLayout{float(GAME_WIDTH), float(GAME_HEIGHT), float(main_.mX),
                                       float(main_.iphoneX)};
                },
            .texture = [this](const std::string& name) { return assets_->getTexture(name); },
            .bindButton = [](const std::shared_ptr<DisplayObject>& b,
                             std::function<void()> fn) { bindButton(b, std::move(fn), PressedLook::Glow); },
            .openUrl = [this](const std::string& url) { main_.platform().app.openUrl(url); },
            .gpu = [this]() -> platform::Gpu& { return main_.platform().gpu; },
        },
        p.plugins, p.app.kind(), ConfigAdverts::fromSettings(p.app.kind()));
    Clocks& c = main_.clocks();
    loading_ = std::make_shared<LoadingOverlay>(
        *this, assets, c.frameTweens, c.random, [this](const std::string& line) { debug(line); }, main_.mX,
        main_.movedY);
    showLoading(0);
    c.frameTweens.delayedCall(
        0.2, [this] { loadAssets(); }, weak_from_this());
    // The two settings are passed as functions, so values that loadSO puts in SOUND and MUSIC are
    // seen without telling the sound manager.
    sound_ = std::make_unique<SoundManager>(
        p.audio, c.timers, c.random, [&wall = p.wall] { return double(wall.nowMs()); },
        SoundSettings{[] { return SOUND; }, [] { return MUSIC; }}, p.assetsDir + "/sounds",
        [this](std::string_view line) { debug(std::string(line)); },
        [this](std::string_view line) { main_.platform().app.faultLine(line); });
    _sound = sound_.get();
}

// May be called repeatedly while the queue loads: it returns until both archives are there, and
// the flag then keeps it from preparing them twice.
void Game::prepareLibraries(AssetManager& assets) {
    if (librariesPrepared_ || !assets.getByteArray("gameAssets") || !assets.getByteArray("menuAssets"))
        return;
    librariesPrepared_ = true;
    for (const char* blob : {"gameAssets", "menuAssets"})
        prepared_[blob] = libraryLoader().prepare(blob, assets.getByteArray(blob));
}

LibraryLoader Game::libraryLoader() const {
    // The atlas group is chosen for the device pixels of one stage point, as a whole number.
    int contentScale = int(main_.textContext().pixelsPerPoint);
    return LibraryLoader(main_.platform().gpu, contentScale, main_.postToLaterFrame(),
                         main_.platform().decodeInBackground);
}

void Game::loadLibrary(const std::string& blob,
                       std::function<void(std::shared_ptr<AnimationLibrary>)> onLoaded) {
    LibraryLoader loader = libraryLoader();
    std::shared_ptr<PreparedLibrary> prepared;
    // A library prepared ahead is taken out of the map, so it serves one load; a later load of the
    // same blob prepares it anew. Without an entry, preparation starts here.
    if (auto it = prepared_.find(blob); it != prepared_.end()) {
        prepared = std::move(it->second);
        prepared_.erase(it);
    } else {
        prepared = loader.prepare(blob, assets_->getByteArray(blob));
    }
    // The prepared library holds the archive while it is read; nothing reads it again.
    assets_->removeAsset(blob, AssetKind::ByteArray);
    // An animation library that cannot be loaded is the one fatal error.
    loader.load(std::move(prepared), std::move(onLoaded),
                [](const std::string& error) { throw FatalError(error); });
}

void Game::loadAssets() {
    loadLibrary("gameAssets", [this](std::shared_ptr<AnimationLibrary> l) { setupLibrary(std::move(l)); });
}

// The menu library is asked for only after the game library's creator is in place.
void Game::setupLibrary(std::shared_ptr<AnimationLibrary> library) {
    _movieCreator = std::make_shared<MovieCreator>(std::move(library), main_.clocks().juggler);
    loadMenu();
}

void Game::loadMenu() {
    loadLibrary("menuAssets",
                [this](std::shared_ptr<AnimationLibrary> l) { setupLibraryMenu(std::move(l)); });
}

void Game::setupLibraryMenu(std::shared_ptr<AnimationLibrary> library) {
    _menumovieCreator = std::make_shared<MovieCreator>(std::move(library), main_.clocks().juggler);
    // The title screen's library is decoded during the wait below; its first load only uploads it.
    if (BytesPtr cover = assets_->readLooseFile("coverTextures/coverAssets.zip"))
        prepared_["coverAssets"] = libraryLoader().prepare("coverAssets", std::move(cover));
    main_.clocks().frameTweens.delayedCall(
        2, [this] { loadedAndDelayed(); }, weak_from_this());
    // Called outside any try block, which is why loginInServices tests for a missing client
    // instead of using gameServices, which throws.
    loginInServices();
}

void Game::loadedAndDelayed() {
    // A failing service must not keep the title screen from opening.
    try {
        initTrack();
    } catch (const std::exception& e) {
        debug(std::string("initTrack error: ") + e.what());
    }
    // Comes before the consent test, which reads a flag from the save, and before the cover opens,
    // so that its texts and fonts follow the saved language.
    loadSO(main_.platform().store.read());
    // mX counts twice and movedY once: with mX 44.5 and movedY 64 the stage becomes 1049 by 704,
    // fractions cut off.
    GAME_WIDTH = int(960 + 2 * main_.mX);
    GAME_HEIGHT = int(640 + main_.movedY);
    try {
        // When consent has to be asked for, no ad is preloaded here; otherwise both kinds are.
        if (services_->inEea && !_data->tutorial.savedpersonalized.savedpersonalizedornot) {
            services_->askForConsent();
        } else {
            doAds("preloadInterstitial");
            doAds("preloadRewarded");
        }
    } catch (const std::exception& e) {
        debug(std::string("consent or ad preload error: ") + e.what());
    }
    SwitchWindow("", "cover");
}

void Game::askExit() {
    auto popup = std::make_shared<Popup>(
        "question", [this] { main_.ExitGame(); }, GetString("_exit"));
    popup->name = "exitPopup";
    addChild(popup);
}

void Game::loadLang() {
    LanguageChoice choice = chooseLanguage(language);
    // Without a table the current texts stay, yet the fonts are still taken from the choice.
    // Replacing text_ destroys the old table, so _dataText must be pointed at the new one straight
    // away.
    if (choice.table) {
        text_ = std::move(choice.table);
        _dataText = text_.get();
    }
    _font = choice.font;
    _fontWeaponsName = choice.fontWeaponsName;
}

// The services facade.

void Game::doAds(const std::string& what, const std::string& doAfterAds) {
    services_->doAds(what, doAfterAds);
}

void Game::initTrack() { services_->initTrack(); }

void Game::trackScreen(const std::string& name) { services_->trackScreen(name); }

void Game::trackEvent(const std::string& category, const std::string& action, const std::string& label) {
    services_->trackEvent(category, action, label);
}

bool Game::returnEuUser() { return services_->inEea; }

bool Game::checkIfRewardedVideoReady() { return services_->checkIfRewardedVideoReady(); }

// An exception counts as false, so a caller never has to catch one.
bool Game::doCloseHomeAds() {
    try {
        return services_->doCloseHomeAds();
    } catch (const std::exception&) {
        return false;
    }
}

// The game-services client, or a failure where there is none (iOS).
static PlatformServicesGoogleGames& gameServices(MobileAdsAndInapps& services) {
    // Throws so that the callers' catch blocks turn a missing client into a debug line.
    if (!services.platformServices()) throw std::runtime_error("no game-services client on this platform");
    return *services.platformServices();
}

void Game::showAchivements() {
    try {
        gameServices(*services_).showAchievements();
    } catch (const std::exception& e) {
        debug(std::string("showAchivements error: ") + e.what());
    }
}

// For "boss7" this unlocks "ach1_id" and sends the event Boss, defeated, boss7. An unknown name
// does neither. The event is sent even without a client, so the null test must not become an early
// return.
void Game::getAchivement(const std::string& what) {
    static const std::map<std::string, std::string> kAchievements = {
        {"boss7", "ach1_id"}, {"boss8", "ach2_id"},  {"boss1", "ach3_id"}, {"boss4", "ach4_id"},
        {"boss5", "ach5_id"}, {"boss10", "ach6_id"}, {"boss2", "ach7_id"}, {"boss9", "ach8_id"},
        {"boss3", "ach9_id"}, {"boss6", "ach10_id"}, {"boss0", "ach11_id"}};
    auto it = kAchievements.find(what);
    if (it == kAchievements.end()) return;
    if (PlatformServicesGoogleGames* client = services_->platformServices())
        client->unlockAchievement(it->second);
    else
        debug("getAchivement: no game-services client on this platform");
    trackEvent("Boss", "defeated", what);
}

void Game::submitScore(const std::string& what, int score) {
    try {
        gameServices(*services_).submitScore(what, score);
    } catch (const std::exception& e) {
        debug(std::string("submitScore error: ") + e.what());
    }
}

void Game::showLeaderboard(const std::string& what) {
    try {
        gameServices(*services_).showLeaderboard(what);
    } catch (const std::exception& e) {
        debug(std::string("showLeaderboard error: ") + e.what());
    }
}

void Game::loginInServices() {
    if (PlatformServicesGoogleGames* client = services_->platformServices())
        client->signIn();
    else
        debug("loginInServices: no game-services client on this platform");
}

// An open shop takes precedence over the window beneath it. With the shop open in "game",
// "complete" runs ShopRewardInGame and "closed" runs nothing. Without the shop, "complete" in
// "game" runs ReviveContinue and any other result ReviveBack. In other windows only the event is
// sent.
void Game::rewardComplete(const std::string& whatResult) {
    debug("rewardComplete => " + whatResult);
    std::string routed = shopIngameOnScreen ? "shop" : window;
    trackEvent("Reward", whatResult, routed);
    if (routed == "game") {
        screens_.runContinuation(whatResult == "complete" ? "ReviveContinue" : "ReviveBack");
    } else if (routed == "shop" && whatResult == "complete") {
        screens_.runContinuation(window == "game" ? "ShopRewardInGame" : "ShopReward");
    }
}

void Game::showError(const std::string& errorText) {
    // Added to the Game itself and not to the screen layer, so it lies above the current screen;
    // it is given no action to run.
    addChild(std::make_shared<Popup>("error", nullptr, GetString("_error") + ": " + errorText, false));
}

}  // namespace bw
