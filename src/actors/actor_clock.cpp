/*
 * Fetches shared state on each call, so the clocks need Main::inst set and gameMovie needs
 * Game::_movieCreator; childMovie gives null for a parent without children or a child that is not
 * a Movie.
 */
#include "actors/actor_clock.h"

#include "shell/game.h"
#include "shell/main.h"

namespace bw {

Tweener& runTweens() { return Main::inst->clocks().tweens; }

double rnd() { return Main::inst->clocks().random.next(); }

std::shared_ptr<Movie> gameMovie(const std::string& symbol) {
    return Game::_movieCreator->createMovie(symbol);
}

std::shared_ptr<Movie> childMovie(const DisplayObject& parent, std::string_view name) {
    auto* c = dynamic_cast<const Container*>(&parent);
    return c ? std::dynamic_pointer_cast<Movie>(c->getChildByName(name)) : nullptr;
}

}  // namespace bw
