#include "app/register_screens.h"

#include "screens/cover.h"
#include "shell/game.h"

namespace bw {

void registerScreens(Game& game) {
    Screens& s = game.screens();
    s.add("cover", [](const ScreenArgs&) { return std::make_shared<Cover>(); });
}

}  // namespace bw
