// The description of an animation library as its "library.json" holds it, and what the loader derives
// from it: label tables, the texture group for a content scale, and the ease curve of tweened keyframes.
// Positions and sizes are points of the parent movie; angles radians; frames count from 0.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace bw {

// Labels that the loader puts on the first and last frame of every movie; no drawn label uses them.
inline constexpr std::string_view kFirstFrameLabel = "[first frame]";
inline constexpr std::string_view kLastFrameLabel = "[last frame]";

class LibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct KeyframeData {
    int index = 0;
    int duration = 1;
    std::optional<std::string> ref;  // the symbol shown; none shows an empty container
    Point loc;
    Point scale{1, 1};
    Point skew;  // equal angles turn the display
    Point pivot;
    float alpha = 1;
    bool visible = true;
    float ease = 0;  // -1 (slow end) to 1 (slow start)
    bool tweened = true;
    std::optional<std::string> label;
};

struct LayerData {
    std::string name;
    std::vector<KeyframeData> keyframes;  // at least one, in frame order
    bool flipbook = false;

    int numFrames() const { return keyframes.back().index + keyframes.back().duration; }
    bool showsAnySymbol() const;
};

struct MovieData {
    std::string id;
    std::vector<LayerData> layers;  // bottom first
};

struct TextureData {
    std::string symbol;
    Rect rect;     // atlas pixels
    Point origin;  // atlas pixels
};

struct AtlasData {
    std::string file;  // entry name in the archive
    std::vector<TextureData> textures;
};

struct TextureGroupData {
    int scaleFactor = 1;
    std::vector<AtlasData> atlases;
};

struct LibraryData {
    double frameRate = 30;
    std::string md5;
    std::string textureFormat = "png";
    bool isNamespaced = false;
    std::vector<MovieData> movies;
    std::vector<TextureGroupData> textureGroups;
};

// Throws LibraryError naming the faulty field ("movies[2].layers[0]: \"name\" is missing").
LibraryData parseLibraryData(std::string_view json);

// The group with the largest scale factor not above `contentScale`, else the smallest; nullptr when
// there is no group.
const TextureGroupData* chooseTextureGroup(const std::vector<TextureGroupData>& groups, int contentScale);

// The pixels a point of an atlas picture: N for a file named "...@Nx.ext", else 1.
int atlasScale(std::string_view file);

// Per frame, the labels in announcement order: the first-frame label on frame 0, the last-frame label
// on the last frame, then the keyframe labels layer by layer.
using LabelTable = std::vector<std::vector<std::string>>;
LabelTable buildLabelTable(const MovieData& movie);

// A movie symbol as a loaded library holds it, shared by every movie made of it.
struct MovieSymbol {
    MovieData data;
    LabelTable labels;
};

// The share of the way to the next keyframe after a share `t` of its frames has passed.
float easeFraction(float t, float ease);

// The frame count of a movie: its flipbook layer's, or the longest layer's.
int movieFrameCount(const MovieData& movie);

}  // namespace bw
