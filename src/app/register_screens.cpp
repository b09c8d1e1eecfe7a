#include "app/register_screens.h"

#include "minigame/minigame.h"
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
}

}  // namespace bw
