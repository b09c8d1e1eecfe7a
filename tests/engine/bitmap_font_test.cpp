// A bitmap glyph's quads: the shadow, the outline and the fill in their order and places, and the fill
// cut at the band's edges so that its corners carry the gradient, flat beyond it.
#include "engine/bitmap_font.h"

#include <gtest/gtest.h>

#include "engine/fake_gpu.h"

namespace bw::test {
namespace {

constexpr std::uint32_t kInk = 0x2b1510, kTop = 0xFF0000, kBottom = 0x0000FF;

// A font cut at two pixels a point whose band runs from 4 to 8 points below the line's top, and one
// glyph: an outline of 10 by 12 points and a fill of 8 by `fillHeight` points `fillTop` below the top.
struct Fixture {
    FakeGpu gpu;
    std::shared_ptr<GpuPicture> page = std::make_shared<GpuPicture>(&gpu, 7, 64, 64);
    BitmapFont font;
    BitmapGlyph glyph;

    Fixture(float fillTop, float fillHeight) {
        font.size = 10;
        font.ink = kInk;
        font.fillTop = kTop;
        font.fillBottom = kBottom;
        font.bandTop = 4;
        font.bandBottom = 8;
        glyph.stroke = {std::make_shared<Texture>(page, Rect{0, 0, 20, 24}, 2.f), -1, 1};
        glyph.fill = {std::make_shared<Texture>(page, Rect{20, 0, 16, fillHeight * 2}, 2.f), 0, fillTop};
        glyph.advance = 9;
    }
};

TEST(BitmapGlyph, TheFillIsCutWhereTheBandsEdgesCrossIt) {
    struct Part {
        float top, bottom;
        std::uint32_t above, below;
    };
    const struct Case {
        const char* what;
        float fillTop, fillHeight;
        std::vector<Part> parts;
    } cases[] = {
        {"across the band", 2, 10, {{2, 4, kTop, kTop}, {4, 8, kTop, kBottom}, {8, 12, kBottom, kBottom}}},
        {"above it", 0, 3, {{0, 3, kTop, kTop}}},
        {"ending at its top", 2, 2, {{2, 4, kTop, kTop}}},
        {"below it", 9, 2, {{9, 11, kBottom, kBottom}}},
        {"from its middle", 6, 4, {{6, 8, 0x800080, kBottom}, {8, 10, kBottom, kBottom}}},
        {"inside it", 5, 2, {{5, 7, 0xBF0040, 0x4000BF}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f(c.fillTop, c.fillHeight);
        std::vector<GlyphQuad> quads;
        glyphQuads(f.font, f.glyph, 0, 0, 1, quads);
        ASSERT_EQ(quads.size(), c.parts.size() + 1);
        EXPECT_EQ(quads[0].texture.pixels().x, 0);  // the outline first, in ink
        EXPECT_EQ(quads[0].colours[0], kInk);
        float row = 0;  // page pixels of the fill mask taken so far
        for (std::size_t i = 0; i < c.parts.size(); ++i) {
            const GlyphQuad& q = quads[i + 1];
            const Part& p = c.parts[i];
            EXPECT_FLOAT_EQ(q.rect.x, 0);
            EXPECT_FLOAT_EQ(q.rect.width, 8);
            EXPECT_FLOAT_EQ(q.rect.y, p.top);
            EXPECT_FLOAT_EQ(q.rect.bottom(), p.bottom);
            // The part shows the rows of the mask under it, so the parts join without a seam.
            EXPECT_FLOAT_EQ(q.texture.pixels().y, row);
            EXPECT_FLOAT_EQ(q.texture.pixels().height, (p.bottom - p.top) * 2);
            row += q.texture.pixels().height;
            EXPECT_EQ(q.colours[0], p.above);
            EXPECT_EQ(q.colours[1], p.above);
            EXPECT_EQ(q.colours[2], p.below);
            EXPECT_EQ(q.colours[3], p.below);
        }
        EXPECT_FLOAT_EQ(row, c.fillHeight * 2);
    }
}

TEST(BitmapGlyph, AShadowComesFirstInInkAndEverythingScalesFromThePen) {
    Fixture f(2, 10);
    f.font.shadow = {0.5f, 2.5f};
    std::vector<GlyphQuad> quads;
    glyphQuads(f.font, f.glyph, 100, 50, 2, quads);
    ASSERT_EQ(quads.size(), 6u);
    const Rect expected[] = {{99, 57, 20, 24}, {101, 59, 16, 20}, {98, 52, 20, 24},
                             {100, 54, 16, 4}, {100, 58, 16, 8},  {100, 66, 16, 8}};
    for (std::size_t i = 0; i < quads.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(quads[i].rect.x, expected[i].x);
        EXPECT_FLOAT_EQ(quads[i].rect.y, expected[i].y);
        EXPECT_FLOAT_EQ(quads[i].rect.width, expected[i].width);
        EXPECT_FLOAT_EQ(quads[i].rect.height, expected[i].height);
        // One page for every quad, so a text adds no draw call.
        EXPECT_EQ(quads[i].texture.gpuId(), 7u);
        if (i < 3) {
            EXPECT_EQ(quads[i].colours[3], kInk);
        }
    }
    EXPECT_EQ(quads[4].colours[0], kTop);
    EXPECT_EQ(quads[4].colours[2], kBottom);

    BitmapGlyph blank;
    blank.advance = 3;
    quads.clear();
    glyphQuads(f.font, blank, 0, 0, 1, quads);
    EXPECT_TRUE(quads.empty());
}

}  // namespace
}  // namespace bw::test
