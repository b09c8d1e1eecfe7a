// Makes movies by symbol name from one loaded library and puts each on the clock the first time it is
// added to the stage. Every removal from the stage takes it off the clock again; adding it back does not
// restart it, so users that reuse movies put them back on the clock themselves.
#pragma once

#include <memory>
#include <string>

#include "engine/juggler.h"
#include "movie/animation_library.h"
#include "movie/movie.h"

namespace bw {

class MovieCreator {
public:
    // `juggler` outlives every movie made here.
    MovieCreator(std::shared_ptr<AnimationLibrary> library, Juggler& juggler);

    // Throws LibraryError for a name the library lacks.
    std::shared_ptr<Movie> createMovie(const std::string& name) const;
    AnimationLibrary& library() const { return *library_; }

private:
    std::shared_ptr<AnimationLibrary> library_;
    Juggler& juggler_;
};

}  // namespace bw
