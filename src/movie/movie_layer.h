// One layer of a movie: the displays of its keyframes, and how it draws a frame of its movie. The
// displays are made once, with the movie, and all added to it; a frame shows one of them.
#pragma once

#include <memory>
#include <vector>

#include "engine/display_object.h"
#include "movie/library_data.h"

namespace bw {

class AnimationLibrary;
class Movie;

class MovieLayer {
public:
    // `data` belongs to the movie's symbol, which the movie keeps.
    MovieLayer(const LayerData& data, Movie& movie, AnimationLibrary& library);

    int numFrames() const { return numFrames_; }
    // The movie wrapped or jumped back: the next draw in range searches from the first keyframe.
    void loopedNotice() { searchFromStart_ = true; }
    void drawFrame(int frame);
    // Hands the clock's advance to the nested movie shown, if any.
    void advanceNested(double dt);
    // The shown display when the current keyframe shows a symbol and the display is still the movie's.
    const DisplayObject* symbolDisplay() const;

private:
    bool owned(const DisplayPtr& display) const;
    void place(DisplayObject& display, int frame) const;

    const LayerData* data_;
    Movie* movie_;                      // the owner of this layer
    std::vector<DisplayPtr> displays_;  // one per keyframe; neighbours showing one symbol share it
    DisplayPtr current_;
    int keyframe_ = 0;
    int numFrames_ = 0;
    bool fixed_ = false;  // no keyframe shows a symbol: one empty container that never changes
    bool searchFromStart_ = false;
};

}  // namespace bw
