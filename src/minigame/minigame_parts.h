// What the bar game's files share: its clocks, its one random source, and the lookups of library
// pictures and movie children that fail with a line naming what is missing.
#pragma once

#include <memory>
#include <string>

#include "engine/container.h"

namespace bw {

class Image;
class Movie;
class Tweener;

namespace minigame {

constexpr float kRadiansPerDegree = 3.14159265f / 180;

// The tweening library's clock, which the pause toggle holds.
Tweener& tweens();
double random();

// The child of that name; throws when the library's movie lacks it.
DisplayPtr child(const Container& parent, const std::string& name);
template <class T>
std::shared_ptr<T> child(const Container& parent, const std::string& name) {
    auto c = std::dynamic_pointer_cast<T>(child(parent, name));
    if (!c) throw std::runtime_error("minigameAssets: \"" + parent.name + "/" + name + "\" is not a movie");
    return c;
}

// The backdrop "menu_bg", wide enough for every stage.
std::shared_ptr<Image> backgroundPicture();
// A movie of the game library ("life_", "new_one"), or nullptr with a debug line when it lacks one.
std::shared_ptr<Movie> gameMovie(const std::string& symbol);

}  // namespace minigame
}  // namespace bw
