// Packs pictures into as few atlases as fit, each at most kMaxAtlasSide pixels a side.
#pragma once

#include "bake/surface.h"

#include <string>
#include <vector>

namespace bw::bake {

constexpr int kMaxAtlasSide = 4096;
// Each picture gets this border: one pixel of its own edge repeated, one of clear space.
constexpr int kAtlasBorder = 2;

struct PackItem {
    int width = 0, height = 0;
    std::string name;  // for the error when a picture cannot fit at all
};

struct Placement {
    int atlas = -1;
    int x = 0, y = 0;  // of the picture itself, inside its border
};

struct AtlasSize {
    int width = 0, height = 0;
};

// Places every item; `sizes` gets one entry per atlas used. Deterministic for the same items.
std::vector<Placement> pack(const std::vector<PackItem>& items, std::vector<AtlasSize>& sizes,
                            int maxSide = kMaxAtlasSide);

}  // namespace bw::bake
