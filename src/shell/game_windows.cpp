// Screen switching: tearing the old screen down and building the new one, in one call, except for the
// title screen and the bar minigame, whose libraries load first.
#include <fmt/format.h>

#include "engine/tweener.h"
#include "shell/game.h"
#include "services/mobile_ads.h"
#include "shell/main.h"

namespace bw {

namespace {

// Results window variants: (endgamestat, blackQuadNeeded, showReplayBtn).
struct StatVariant {
    // Matched whole against the newWin given to SwitchWindow(); the screen kind built is "stat"
    // for each entry.
    const char* name;
    bool endgamestat, blackQuadNeeded, showReplayBtn;
};
// Leaving a results window takes oldWin "stat" whichever variant opened it: build() sets window to
// "stat" for all of them, and tearDown() knows no other results name.
constexpr StatVariant kStatVariants[] = {
    {"stat", false, false, true},
    {"statwithblack", false, true, true},
    {"statwithblacknoreplay", false, true, false},
    {"statend", true, false, true},
};

}  // namespace

// SwitchWindow("menu", "game", -1) kills the menu's tweens, disposes the menu, raises the loading
// overlay and then builds a normal run. What gets torn down follows from oldWin alone, not from
// window, so the caller must name the screen that is really up. A name that neither half knows
// changes nothing.
void Game::SwitchWindow(const std::string& oldWin, const std::string& newWin, int intparam) {
    tearDown(oldWin);
    build(newWin, intparam);
}

void Game::tearDown(const std::string& oldWin) {
    // An empty slot is a no-op. The local pointer keeps the screen alive until the slot is
    // cleared, even if the parent held the last other reference.
    auto drop = [this](const std::string& kind, bool dispose) {
        ContainerPtr screen = screens_.slot(kind);
        if (!screen) return;
        screen->removeFromParent();
        if (dispose) screen->dispose();
        screens_.setSlot(kind, nullptr);
    };
    Clocks& c = main_.clocks();
    if (oldWin == "menu") {
        // The tweens stop before the menu is disposed, so none of them goes on writing to its
        // objects. Only this clock is emptied; the juggler and frameTweens run on.
        c.tweens.killAll();
        drop("menu", true);
    } else if (oldWin == "shop") {
        drop("shop", false);
        shopIngameOnScreen = false;
    } else if (oldWin == "game") {
        // The run's own disposal only lets go of what it registered on the stage.
        if (ContainerPtr run = screens_.slot("game")) run->dispose();
        // Passes false because dispose() has just run on the same object; true would run it a
        // second time.
        drop("game", false);
    } else if (oldWin == "aciv") {
        drop("aciv", true);
    } else if (oldWin == "stat") {
        drop("stat", true);
    } else if (oldWin == "minigame") {
        RemoveMinigame();
    } else if (oldWin == "cover") {
        RemoveCover();
    }
}

void Game::build(const std::string& newWin, int intparam) {
    // With no factory for the kind, or one that returns null, the slot and the screen layer stay
    // as they were.
    auto add = [this](const std::string& kind, const ScreenArgs& args) {
        ContainerPtr screen = screens_.make(kind, args);
        if (!screen) {
            debug(fmt::format("no screen is registered for \"{}\"", kind));
            return;
        }
        screens_.setSlot(kind, screen);
        screenLayer_->addChild(screen);
    };
    if (newWin == "game") {
        showLoading(0);
        // The screen is made before window changes, so code run by its factory still sees the
        // previous window's name. The shop, the menu and "aciv" set window first.
        add("game", ScreenArgs{.intparam = intparam});
        window = "game";
        trackScreen("game");
    } else if (newWin == "shop") {
        window = "shop";
        showLoading(0);
        add("shop", {});
    } else if (newWin == "menu") {
        showLoading(0);
        window = "menu";
        add("menu", {});
        writeSO();
        debug(fmt::format("savedpersonalizedornot: {}", _data->tutorial.savedpersonalized.savedpersonalizedornot));
        // Asked on each entry to the menu for as long as the saved flag is false.
        if (!_data->tutorial.savedpersonalized.savedpersonalizedornot) services_->getConsentStatusInMenu();
        trackScreen("menu");
    } else if (newWin == "aciv") {
        window = "aciv";
        showLoading(0);
        add("aciv", {});
        trackScreen("achiv");
    } else if (newWin == "minigame") {
        showLoading(0);
        // This starts a load and the slot is filled by IniMinigame() once the library is ready, so
        // window can read "minigame" while the slot is still empty. The cover works the same way.
        AddMinigame();
        window = "minigame";
        trackScreen("minigame");
    } else if (newWin == "cover") {
        showLoading(0);
        AddCover();
        window = "cover";
        trackScreen("cover");
    } else {
        for (const StatVariant& v : kStatVariants) {
            if (newWin != v.name) continue;
            // window is read here, before it is overwritten below: coming from a run, the results
            // screen receives "game". After the assignment it would receive "stat".
            add("stat", ScreenArgs{.window = window,
                                   .endgamestat = v.endgamestat,
                                   .blackQuadNeeded = v.blackQuadNeeded,
                                   .showReplayBtn = v.showReplayBtn});
            window = "stat";
            writeSO();
        }
    }
}

void Game::tryShowNewsWindow() {
    // The cast gives null both for an empty slot and for a menu screen that does not implement
    // NewsWindowOwner, so one test covers both.
    auto* saloon = dynamic_cast<NewsWindowOwner*>(screens_.slot("menu").get());
    if (!saloon) {
        debug("tryShowNewsWindow() error: no saloon is shown");
        return;
    }
    saloon->showNewsWindow();
}

// The title screen's library.

// A load that finishes after its screen was left (or entered again) is dropped, not shown.
void Game::AddCover() {
    // Each entry and each removal takes a new number. If load 1 is pending, RemoveCover() makes
    // the counter 2 and a new entry makes it 3, so the callbacks of load 1 no longer match.
    int load = ++coverLoad_;
    main_.loadAsset(*assets_, "coverTextures", [this, load] {
        if (load != coverLoad_) return;
        LoadZipCover([this, load](std::shared_ptr<AnimationLibrary> l) {
            // Checked again because the screen may have been left while the library was loading. A
            // late library never reaches coverLibrary_, so RemoveCover() could not dispose it;
            // that has to happen here.
            if (load == coverLoad_) setupLibraryCover(std::move(l));
            else l->dispose();
        });
    });
}

void Game::LoadZipCover(std::function<void(std::shared_ptr<AnimationLibrary>)> onLoaded) {
    loadLibrary("coverAssets", std::move(onLoaded));
}

void Game::setupLibraryCover(std::shared_ptr<AnimationLibrary> library) {
    // Copied before the move on the next line empties the parameter. RemoveCover() needs this
    // reference to dispose the library.
    coverLibrary_ = library;
    _covermovieCreator = std::make_shared<MovieCreator>(std::move(library), main_.clocks().juggler);
    IniCover();
}

void Game::IniCover() {
    ContainerPtr cover = screens_.make("cover", {});
    if (!cover) return;
    screens_.setSlot("cover", cover);
    screenLayer_->addChild(cover);
}

void Game::RemoveCover() {
    // Comes first, so that a load still under way is dropped when it ends. Leaving during a load
    // finds the slot and the library pointer empty, which the tests below allow for.
    ++coverLoad_;
    _covermovieCreator.reset();
    // The screen goes first so that none of its movies outlives the library's textures.
    if (ContainerPtr cover = screens_.slot("cover")) {
        cover->removeFromParent();
        cover->dispose();
        screens_.setSlot("cover", nullptr);
    }
    if (coverLibrary_) coverLibrary_->dispose();
    coverLibrary_.reset();
    main_.removeAsset(*assets_, "coverAssets");
}

// The bar minigame's library.

void Game::AddMinigame() {
    // The minigame has a counter of its own, so leaving the cover does not cancel a minigame load,
    // nor the other way round.
    int load = ++minigameLoad_;
    main_.loadAsset(*assets_, "minigameTextures", [this, load] {
        if (load != minigameLoad_) return;
        LoadZipMinigame([this, load](std::shared_ptr<AnimationLibrary> l) {
            if (load == minigameLoad_) setupLibraryMinigame(std::move(l));
            else l->dispose();
        });
    });
}

void Game::LoadZipMinigame(std::function<void(std::shared_ptr<AnimationLibrary>)> onLoaded) {
    loadLibrary("minigameAssets", std::move(onLoaded));
}

void Game::setupLibraryMinigame(std::shared_ptr<AnimationLibrary> library) {
    minigameLibrary_ = library;
    _minigamemovieCreator = std::make_shared<MovieCreator>(std::move(library), main_.clocks().juggler);
    IniMinigame();
}

void Game::IniMinigame() {
    ContainerPtr minigame = screens_.make("minigame", {});
    if (!minigame) return;
    screens_.setSlot("minigame", minigame);
    screenLayer_->addChild(minigame);
}

void Game::RemoveMinigame() {
    ++minigameLoad_;
    // The stage outlives the minigame, so listeners registered on it would not go away with the
    // screen.
    main_.stage().removeEventListeners();
    _minigamemovieCreator.reset();
    if (ContainerPtr minigame = screens_.slot("minigame")) {
        minigame->removeFromParent();
        minigame->dispose();
        screens_.setSlot("minigame", nullptr);
    }
    if (minigameLibrary_) minigameLibrary_->dispose();
    minigameLibrary_.reset();
    main_.removeAsset(*assets_, "minigameAssets");
}

}  // namespace bw
