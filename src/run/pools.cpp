/*
 * Supplies the concrete pools with their two functions: one that makes an item and one that words
 * the debug line for growth. ItemPool calls the first while it is being built and both whenever it
 * runs empty.
 */
#include "run/pools.h"

#include <cmath>

#include "actors/actor_clock.h"
#include "shell/game.h"
#include "shell/main.h"

namespace bw {

void poolDebugLine(const std::string& line) {
    // Without a Main instance the line is dropped.
    if (Main::inst) Main::inst->platform().app.debugLine(line);
}

namespace {
std::function<std::shared_ptr<Movie>()> randomOf(std::vector<std::string> symbols) {
    return [symbols = std::move(symbols)] {
        // Drawn anew for each item: with three symbols, 0.7 picks index 2. The list must not be
        // empty, as size() - 1 would wrap round.
        std::size_t i = std::size_t(std::floor(rnd() * double(symbols.size())));
        return gameMovie(symbols[std::min(i, symbols.size() - 1)]);
    };
}
}  // namespace

SpritePool::SpritePool(std::uint32_t maxSize, std::uint32_t growth, const std::string& symbol)
    : ItemPool<Movie>(
          maxSize, growth, [symbol] { return gameMovie(symbol); },
          [symbol] { return "add movie sprite pool: " + symbol; }) {}

SpriteImagesPool::SpriteImagesPool(std::uint32_t maxSize, std::uint32_t growth, const std::string& symbol)
    : ItemPool<Image>(
          maxSize, growth, [symbol] { return Game::_movieCreator->library().createImage(symbol); },
          [symbol] { return "add image sprite pool: " + symbol; }) {}

ObstaclePool::ObstaclePool(std::uint32_t maxSize, std::uint32_t growth, std::vector<std::string> symbols)
    : ItemPool<Movie>(maxSize, growth, randomOf(std::move(symbols)),
                      [] { return std::string("add movie obs"); }) {}

// The line reads size() after the new item is in, so it counts that item. The lambda holds this
// pool's address.
TracePool::TracePool(std::uint32_t maxSize, std::uint32_t growth, std::vector<std::string> symbols)
    : ItemPool<Movie>(maxSize, growth, randomOf(std::move(symbols)),
                      [this] { return "add movie traces..length: " + std::to_string(size()); }) {}

}  // namespace bw
