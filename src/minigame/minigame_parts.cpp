/*
 * Gives the bar game one way to reach the shared clocks and to fetch its pictures and movies.
 * Required pieces throw with the name of what is missing, while gameMovie returns nullptr and
 * leaves the caller to do without.
 */
#include "minigame/minigame_parts.h"

#include <stdexcept>

#include "engine/image.h"
#include "engine/tweener.h"
#include "movie/movie.h"
#include "shell/game.h"
#include "shell/main.h"
#include "utils/random.h"

namespace bw::minigame {

Tweener& tweens() { return Main::inst->clocks().tweens; }

double random() { return Main::inst->clocks().random.next(); }

DisplayPtr child(const Container& parent, const std::string& name) {
    DisplayPtr c = parent.getChildByName(name);
    // Throwing here lets callers use the result without a null test.
    if (!c) throw std::runtime_error("minigameAssets: \"" + parent.name + "\" has no child \"" + name + "\"");
    return c;
}

std::shared_ptr<Image> backgroundPicture() {
    TexturePtr texture = Game::assets().getTexture("menu_bg");
    if (!texture) throw std::runtime_error("assets/textures: the picture \"menu_bg\" is missing");
    auto bg = std::make_shared<Image>(std::move(texture));
    bg->name = "menu_bg";
    bg->touchable = false;
    return bg;
}

std::shared_ptr<Movie> gameMovie(const std::string& symbol) {
    // The symbol is tested first, since asking createMovie for an unknown one would throw.
    if (!Game::_movieCreator || !Game::_movieCreator->library().hasSymbol(symbol)) {
        Main::inst->platform().app.debugLine("gameAssets: no symbol \"" + symbol + "\" for the bar game");
        return nullptr;
    }
    return Game::_movieCreator->createMovie(symbol);
}

}  // namespace bw::minigame
