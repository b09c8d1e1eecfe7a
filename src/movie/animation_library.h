// A loaded animation library: its image symbols (regions of the atlases of one texture group) and
// movie symbols, from which it makes pictures and movies by name. LibraryLoader makes one.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/image.h"
#include "movie/library_data.h"

namespace bw {

class Movie;

class AnimationLibrary {
public:
    struct ImageSymbol {
        TexturePtr texture;
        Point origin;  // points
    };

    // `images` first, then `movies`: a movie named like an image replaces it.
    AnimationLibrary(std::string name, double frameRate,
                     const std::vector<std::pair<std::string, ImageSymbol>>& images,
                     std::vector<std::shared_ptr<const MovieSymbol>> movies);
    AnimationLibrary(const AnimationLibrary&) = delete;
    AnimationLibrary& operator=(const AnimationLibrary&) = delete;

    const std::string& name() const { return name_; }
    double frameRate() const { return frameRate_; }
    bool hasSymbol(const std::string& symbol) const { return symbols_.contains(symbol); }

    // Every call makes new displays. Names the library lacks, a picture of a movie symbol and any use
    // after dispose() throw LibraryError.
    std::shared_ptr<Movie> createMovie(const std::string& symbol);
    // A picture with its pivot at the texture's origin, named after the symbol.
    std::shared_ptr<Image> createImage(const std::string& symbol);
    // A picture or a movie, whichever the symbol is.
    DisplayPtr createDisplay(const std::string& symbol);

    // Lets go of the textures; the GPU frees them once no picture shows them any more.
    void dispose();
    bool disposed() const { return disposed_; }

private:
    using Symbol = std::variant<ImageSymbol, std::shared_ptr<const MovieSymbol>>;
    const Symbol& find(const std::string& symbol) const;
    [[noreturn]] void fail(const std::string& fault) const;

    std::string name_;
    double frameRate_;
    std::map<std::string, Symbol, std::less<>> symbols_;
    std::vector<std::string> building_;  // movies being made, innermost last: a movie inside itself fails
    bool disposed_ = false;
};

}  // namespace bw
