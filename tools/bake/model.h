// What a library is made of, as the baker holds it: parts (image symbols, rendered at two pixels a
// point), movies with their layers and keyframes, and where in the sources each came from.
#pragma once

#include "bake/surface.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bw::bake {

constexpr int kPixelsPerPoint = 2;

struct Where {
    std::string file;
    int line = 0;
};

// One image symbol. `origin` is the joint in the picture's pixels.
struct Part {
    std::string symbol;
    Surface pixels;
    std::array<double, 2> origin{0, 0};
    Where where;
    // Nothing of it shows (a hit box, a button's plate): only its size matters.
    bool clear = false;
    // Pixels a point it is baked at: kPixelsPerPoint, or 1 for a large, soft backdrop.
    int density = kPixelsPerPoint;
    // Widths of a framed panel's edges in its pixels (top, right, bottom, left); all 0 when not framed.
    std::array<int, 4> frame{};
};

using Pair = std::array<double, 2>;

struct Keyframe {
    int index = 0;
    int duration = 1;
    std::optional<std::string> ref;
    Pair loc{0, 0};
    Pair scale{1, 1};
    Pair skew{0, 0};
    Pair pivot{0, 0};
    double alpha = 1;
    bool visible = true;
    double ease = 0;
    bool tweened = true;
    std::optional<std::string> label;
    Where where;
    Where refWhere;  // where the ref's value was written (a rig slot's value lives in the movie's file)
};

struct Layer {
    std::string name;
    std::vector<Keyframe> keyframes;
    bool flipbook = false;
    Where where;

    int frameCount() const { return keyframes.back().index + keyframes.back().duration; }
};

struct Movie {
    std::string id;
    std::vector<Layer> layers;
    Where where;

    int frameCount() const;
};

// The sources of one library, read and rendered: parts and movies by symbol name.
struct Sources {
    std::map<std::string, Part> parts;
    std::map<std::string, Movie> movies;
};

}  // namespace bw::bake
