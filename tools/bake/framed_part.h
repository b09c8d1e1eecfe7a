// Framed panels: a part marked with data-frame is cut into its four edges, kept at the full density,
// and its inside, baked at one pixel a point, and the part's name becomes a movie that shows the five
// pieces where the part was. A large panel with a plain inside then costs a fraction of its area.
#pragma once

#include "bake/model.h"

#include <vector>

namespace bw::bake {

// The largest difference, in 8-bit levels of any channel, between the inside as drawn and the inside
// at one pixel a point filtered back up: above it, the inside has detail to lose and the bake fails.
constexpr int kFramedInsideTolerance = 4;

struct FramedPieces {
    std::vector<Part> pieces;  // the inside first, then the top, bottom, left and right edges
    Movie movie;
};

// `part.frame` holds the edges' widths in its own pixels: top, right, bottom, left.
FramedPieces splitFramedPart(const Part& part);

}  // namespace bw::bake
