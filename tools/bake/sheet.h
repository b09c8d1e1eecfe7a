// SVG sheets: every <g id> directly under the root is a part, drawn around its joint (its (0, 0), or the
// X, Y of a translate(X Y) on the group). Parts are rendered at two pixels a point and trimmed.
#pragma once

#include "bake/model.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

struct _RsvgHandle;
struct _xmlDoc;

namespace bw::bake {

struct PartOutline {
    std::string id;
    Pair joint{0, 0};  // in sheet points
    int line = 0;
    int density = kPixelsPerPoint;  // its data-density attribute
    std::array<int, 4> frame{};     // its data-frame attribute: edge widths in points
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

struct RsvgDeleter {
    void operator()(_RsvgHandle* h) const;
};
struct XmlDocDeleter {
    void operator()(_xmlDoc* d) const;
};

// An opened sheet, ready to render its parts. One thread at a time may use it.
class SheetRenderer {
public:
    explicit SheetRenderer(const std::string& file);
    SheetRenderer(const SheetRenderer&) = delete;
    SheetRenderer& operator=(const SheetRenderer&) = delete;

    const SheetOutline& outline() const { return outline_; }
    Part render(const PartOutline& part);

private:
    // The sheet seen through a view of its points from (x, y), width by height.
    std::unique_ptr<_RsvgHandle, RsvgDeleter> openView(double x, double y, double width, double height);

    std::unique_ptr<_xmlDoc, XmlDocDeleter> doc_;  // parsed once: it gives the outline and every part's view
    SheetOutline outline_;
    std::unique_ptr<_RsvgHandle, RsvgDeleter> handle_;
};

// Renders the whole sheet at `pixelsPerPoint`; used for loose pictures.
Surface renderWholeSheet(const std::string& file, double pixelsPerPoint);

}  // namespace bw::bake
