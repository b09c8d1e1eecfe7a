/*
 * Builds movies and pictures by symbol name from one table that holds both kinds. Every request
 * goes through find, which throws for an unknown name or a disposed library, and asking for the
 * wrong kind throws as well. A movie under construction is given this library, and building_
 * records the names in progress to catch a movie that contains itself.
 */
#include "movie/animation_library.h"

#include <fmt/format.h>

#include <algorithm>

#include "movie/movie.h"

namespace bw {

AnimationLibrary::AnimationLibrary(std::string name, double frameRate,
                                   const std::vector<std::pair<std::string, ImageSymbol>>& images,
                                   std::vector<std::shared_ptr<const MovieSymbol>> movies)
    : name_(std::move(name)), frameRate_(frameRate) {
    for (const auto& [symbol, image] : images) symbols_.insert_or_assign(symbol, image);
    // Movies go in after the pictures, so a movie replaces a picture of the same name.
    for (auto& movie : movies) symbols_.insert_or_assign(movie->data.id, std::move(movie));
}

void AnimationLibrary::fail(const std::string& fault) const {
    throw LibraryError(fmt::format("Animation library \"{}\": {}", name_, fault));
}

const AnimationLibrary::Symbol& AnimationLibrary::find(const std::string& symbol) const {
    // Tested before the lookup, because dispose empties the table and the fault would otherwise
    // read as a missing symbol.
    if (disposed_) fail(fmt::format("used after disposal (asked for \"{}\")", symbol));
    auto it = symbols_.find(symbol);
    if (it == symbols_.end()) fail(fmt::format("no symbol \"{}\"", symbol));
    return it->second;
}

std::shared_ptr<Movie> AnimationLibrary::createMovie(const std::string& symbol) {
    const Symbol& s = find(symbol);
    const auto* movie = std::get_if<std::shared_ptr<const MovieSymbol>>(&s);
    if (!movie) fail(fmt::format("\"{}\" is a picture, not a movie", symbol));
    // If A holds B and B holds A, the second request for A stops here instead of recursing without
    // end.
    if (std::find(building_.begin(), building_.end(), symbol) != building_.end())
        fail(fmt::format("movie \"{}\" contains itself", symbol));
    building_.push_back(symbol);
    // The destructor removes the name even when the Movie constructor throws, so a later request
    // is not mistaken for a cycle.
    struct Pop {
        std::vector<std::string>& v;
        ~Pop() { v.pop_back(); }
    } pop{building_};
    return std::make_shared<Movie>(*movie, frameRate_, *this);
}

std::shared_ptr<Image> AnimationLibrary::createImage(const std::string& symbol) {
    const Symbol& s = find(symbol);
    const auto* image = std::get_if<ImageSymbol>(&s);
    if (!image) fail(fmt::format("\"{}\" is a movie, not a picture", symbol));
    auto picture = std::make_shared<Image>(image->texture);
    picture->pivotX = image->origin.x;
    picture->pivotY = image->origin.y;
    picture->name = symbol;
    return picture;
}

DisplayPtr AnimationLibrary::createDisplay(const std::string& symbol) {
    if (std::holds_alternative<ImageSymbol>(find(symbol))) return createImage(symbol);
    return createMovie(symbol);
}

void AnimationLibrary::dispose() {
    symbols_.clear();
    disposed_ = true;
}

}  // namespace bw
