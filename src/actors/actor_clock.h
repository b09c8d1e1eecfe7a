// What every actor and run object needs of the running game: the tweening library's clock, the one
// random source and the game library's movies. All of it is handed in by Main; nothing reads a real clock.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tweener.h"
#include "movie/movie.h"

namespace bw {

Tweener& runTweens();
// Uniform in [0, 1), from the one random source.
double rnd();
// A movie of the game library.
std::shared_ptr<Movie> gameMovie(const std::string& symbol);
std::shared_ptr<Movie> childMovie(const DisplayObject& parent, std::string_view name);
// The movie position of its last frame.
inline MoviePosition lastFrame() { return std::string(Movie::LAST_FRAME); }

// Calls `fn(self)` only while `self` lives; for tween ends and delayed calls owned by others.
template <class T>
std::function<void()> whileAlive(T& self, std::function<void(T&)> fn) {
    std::weak_ptr<DisplayObject> w = self.weak_from_this();
    return [w, fn = std::move(fn)] {
        if (auto s = w.lock()) fn(static_cast<T&>(*s));
    };
}

}  // namespace bw
