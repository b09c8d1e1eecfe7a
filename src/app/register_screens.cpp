#include "app/register_screens.h"

#include "minigame/minigame.h"
#include "screens/cover.h"
#include "screens/options.h"
#include "shell/game.h"

namespace bw {

void registerScreens(Game& game) {
    Screens& s = game.screens();
    s.add("cover", [](const ScreenArgs&) { return std::make_shared<Cover>(); });
    s.add("minigame", [](const ScreenArgs&) {
        return std::make_shared<Minigame>([] { return std::make_shared<Options>(); });
    });
}

}  // namespace bw
