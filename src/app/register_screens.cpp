/*
 * Registers a factory under each screen name, so a screen is built when its factory runs and not
 * here. Most factories ignore their ScreenArgs; "game" and "stat" read theirs and finish the new
 * object with a second call before returning it.
 */
#include "app/register_screens.h"

#include "minigame/minigame.h"
#include "run/ui/controls.h"
#include "run/ui/statistics.h"
#include "run/world.h"
#include "screens/aciv.h"
#include "screens/cover.h"
#include "screens/menu.h"
#include "screens/options.h"
#include "screens/shop.h"
#include "shell/game.h"

namespace bw {

void registerScreens(Game& game) {
    Screens& s = game.screens();
    s.add("cover", [](const ScreenArgs&) { return std::make_shared<Cover>(); });
    s.add("minigame", [](const ScreenArgs&) {
        return std::make_shared<Minigame>([] { return std::make_shared<Options>(); });
    });
    s.add("menu", [](const ScreenArgs&) { return std::make_shared<Menu>(); });
    s.add("shop", [](const ScreenArgs&) { return std::make_shared<Shop>(); });
    s.add("aciv", [](const ScreenArgs&) { return std::make_shared<Aciv>(); });
    s.add("game", [](const ScreenArgs& a) {
        // init() runs once the World is already owned by a shared_ptr, and before the caller sees
        // it.
        auto run = std::make_shared<World>(a.intparam);
        run->init();
        return run;
    });
    s.add("stat", [](const ScreenArgs& a) {
        auto stat = std::make_shared<Statistics>(a.window, a.endgamestat, a.blackQuadNeeded, a.showReplayBtn);
        stat->start();
        return stat;
    });
    // optionsOverlay() is assigned through, so this stores a factory and builds no Options yet.
    Controls::optionsOverlay() = [] { return std::make_shared<Options>(); };
}

}  // namespace bw
