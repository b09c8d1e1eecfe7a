// A framed panel is cut into its edges and a half-density inside that cover it exactly once.
#include "bake/framed_part.h"
#include "bake/bake_error.h"

#include <gtest/gtest.h>

namespace bw::bake::test {
namespace {

// A dark frame `edge` pixels wide around a vertical gradient, with a thin line across the inside
// when `detail`.
Part panel(int width, int height, int edge, bool detail = false) {
    Part part{"panel", makeSurface(width, height), {width / 2.0, height / 2.0}, {"panel.svg", 3}, false,
              2,       {edge, edge, edge, edge}};
    cairo_t* cr = cairo_create(part.pixels.get());
    cairo_set_source_rgb(cr, 0.3, 0.15, 0.05);
    cairo_paint(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, edge, 0, height - edge);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.98, 0.94, 0.82);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.94, 0.85, 0.66);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, edge, edge, width - 2 * edge, height - 2 * edge);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    if (detail) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_rectangle(cr, edge + 10, height / 2.0, width - 2 * edge - 20, 1);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    return part;
}

TEST(FramedPart, EdgesAndAHalfDensityInsideCoverThePanelOnce) {
    for (const int width : {200, 201}) {
        SCOPED_TRACE(width);
        const Part part = panel(width, 120, 20);
        const FramedPieces split = splitFramedPart(part);
        ASSERT_EQ(split.pieces.size(), 5u);
        EXPECT_EQ(split.movie.id, "panel");
        std::vector<std::string> layers;
        for (const Layer& l : split.movie.layers) {
            ASSERT_EQ(l.keyframes.size(), 1u);
            layers.push_back(l.name + "=" + *l.keyframes[0].ref);
        }
        EXPECT_EQ(layers,
                  (std::vector<std::string>{"inside=panel.inside", "top=panel.top", "bottom=panel.bottom",
                                            "left=panel.left", "right=panel.right"}));
        // Every piece keeps the joint: its place in the panel is the joint less its own origin.
        std::vector<int> covered(static_cast<std::size_t>(width) * 120, 0);
        for (const Part& piece : split.pieces) {
            const double k = 2.0 / piece.density;
            const int x0 = static_cast<int>(part.origin[0] - piece.origin[0] * k);
            const int y0 = static_cast<int>(part.origin[1] - piece.origin[1] * k);
            EXPECT_DOUBLE_EQ(x0, part.origin[0] - piece.origin[0] * k) << piece.symbol;
            for (int y = 0; y < heightOf(piece.pixels) * k; ++y)
                for (int x = 0; x < widthOf(piece.pixels) * k; ++x) ++covered[(y0 + y) * width + x0 + x];
        }
        EXPECT_EQ(std::count(covered.begin(), covered.end(), 1), width * 120);
        // An odd inside pixel goes to the right edge, so the inside halves exactly.
        EXPECT_EQ(split.pieces[0].density, 1);
        EXPECT_EQ(widthOf(split.pieces[0].pixels), 80);
        EXPECT_EQ(widthOf(split.pieces[4].pixels), width == 200 ? 20 : 21);
    }
}

// The reason a split fails, or "" when it does not.
std::string refusal(const Part& part) {
    try {
        splitFramedPart(part);
    } catch (const BakeError& e) {
        return e.what();
    }
    return "";
}

TEST(FramedPart, RefusesAnInsideThatWouldLoseDetailOrAFrameWithoutInside) {
    EXPECT_NE(refusal(panel(200, 120, 20, true)).find("detail"), std::string::npos);
    EXPECT_NE(refusal(panel(200, 120, 60)).find("no inside"), std::string::npos);
    Part soft = panel(200, 120, 20);
    soft.density = 1;
    EXPECT_NE(refusal(soft).find("full density"), std::string::npos);
}

}  // namespace
}  // namespace bw::bake::test
