// The one place that knows every screen: it hands Game the constructors of the screens above the shell.
#pragma once

namespace bw {

class Game;
void registerScreens(Game& game);

}  // namespace bw
