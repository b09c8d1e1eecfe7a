// SVG sheets: every <g id> directly under the root is a part, drawn around its joint (its (0, 0), or the
// X, Y of a translate(X Y) on the group). Parts are rendered at two pixels a point and trimmed.
#pragma once

#include "bake/model.h"

#include <string>
#include <vector>

namespace bw::bake {

struct PartOutline {
    std::string id;
    Pair joint{0, 0};  // in sheet points
    int line = 0;
};

struct SheetOutline {
    std::string file;
    Pair size{0, 0};  // the viewBox's size, points
    Pair viewOrigin{0, 0};
    std::vector<PartOutline> parts;
};

// Reads the sheet's structure; fails on a missing viewBox, a part with another transform than a
// translate, or a part id that appears twice.
SheetOutline readSheet(const std::string& file);

// Renders every part of the sheet. Safe to call from several threads at once, one sheet each.
std::vector<Part> renderSheet(const std::string& file);

// Renders the whole sheet at `pixelsPerPoint`; used for loose pictures.
Surface renderWholeSheet(const std::string& file, double pixelsPerPoint);

}  // namespace bw::bake
