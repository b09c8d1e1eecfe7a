// Reading a bitmap font's descriptor: its colours, band and shadow, each glyph's two masks on the
// page, and the files it refuses.
#include "shell/bitmap_font_file.h"

#include <gtest/gtest.h>

#include "engine/fake_gpu.h"

namespace bw::test {
namespace {

// A descriptor held as text is parsed against a page made in memory, and the resulting font is
// compared with it value by value. The refusal test then spoils this same text one spot at a time
// and looks for the reason in the error. It finds those spots by exact wording, so an edit here
// must be carried over to the pieces it replaces. Glyph 32 has only an advance, while glyph 1046,
// the letter Ж, has both masks.
const std::string kGood = R"({"format": "brasswick-font", "version": 2, "face": "Slab", "scale": 2,
 "size": 32, "lineHeight": 42.5, "base": 34, "page": "red_font_1.png", "pageSize": [64, 32],
 "ink": "#2b1510", "fill": ["#ff9c84", "#e0392f"], "band": [9.5, 34], "shadow": [0, 2.5],
 "glyphs": [{"id": 32, "xadvance": 8},
            {"id": 1046, "xadvance": 20.5,
             "stroke": {"x": 0, "y": 0, "width": 40, "height": 32, "xoffset": -4.5, "yoffset": 6},
             "fill": {"x": 40, "y": 2, "width": 24, "height": 30, "xoffset": -1, "yoffset": 9.5}}],
 "kerning": []})";

// Keeps the page and the error beside the call, so a failed parse can be explained after it
// returns. gpu comes before page because the page's picture points to it and must be destroyed
// first.
struct Parse {
    FakeGpu gpu;
    // 64 by 32 is the descriptor's pageSize and 2 its scale; 3 is the GPU id looked for later on
    // the glyph textures.
    TexturePtr page = std::make_shared<Texture>(std::make_shared<GpuPicture>(&gpu, 3, 64, 32), 2.f);
    std::string error;

    std::shared_ptr<const BitmapFont> operator()(const std::string& text) {
        // The parser takes a pointer to bytes, with null standing for a missing file.
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        return parseBitmapFont(&bytes, page, error);
    }
};

TEST(BitmapFontFile, ReadsTheColoursAndBothMasksOfEachGlyph) {
    Parse parse;
    auto font = parse(kGood);
    ASSERT_TRUE(font) << parse.error;
    EXPECT_FLOAT_EQ(font->size, 32);
    EXPECT_FLOAT_EQ(font->lineHeight, 42.5f);
    EXPECT_EQ(font->ink, 0x2b1510u);
    EXPECT_EQ(font->fillTop, 0xff9c84u);
    EXPECT_EQ(font->fillBottom, 0xe0392fu);
    EXPECT_FLOAT_EQ(font->bandTop, 9.5f);
    EXPECT_FLOAT_EQ(font->bandBottom, 34);
    EXPECT_FLOAT_EQ(font->shadow.y, 2.5f);

    const BitmapGlyph* blank = font->glyph(U' ');
    ASSERT_TRUE(blank);
    // A blank glyph still moves the pen on by its advance but has no texture to draw.
    EXPECT_FALSE(blank->stroke.texture);
    EXPECT_FLOAT_EQ(blank->advance, 8);

    const BitmapGlyph* zhe = font->glyph(U'Ж');
    ASSERT_TRUE(zhe && zhe->stroke.texture && zhe->fill.texture);
    EXPECT_FLOAT_EQ(zhe->advance, 20.5f);
    // Texture sizes are divided by the scale, 40 / 2 = 20 here and 30 / 2 = 15 below, whereas
    // offsets come through as written and pixels() stays in page pixels.
    EXPECT_FLOAT_EQ(zhe->stroke.texture->width(), 20);  // page pixels at two a point
    EXPECT_FLOAT_EQ(zhe->stroke.xOffset, -4.5f);
    EXPECT_FLOAT_EQ(zhe->fill.texture->pixels().x, 40);
    EXPECT_FLOAT_EQ(zhe->fill.texture->pixels().y, 2);
    EXPECT_FLOAT_EQ(zhe->fill.texture->height(), 15);
    EXPECT_FLOAT_EQ(zhe->fill.yOffset, 9.5f);
    // The page's own id, so the mask is a region of that picture and not an upload of its own.
    EXPECT_EQ(zhe->fill.texture->gpuId(), 3u);
}

TEST(BitmapFontFile, RefusesABrokenDescriptor) {
    const auto with = [](const std::string& from, const std::string& to) {
        std::string text = kGood;
        // If `from` is not in kGood, find returns npos and replace throws, so an outdated piece
        // cannot slip through as an unspoiled descriptor.
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // The mask moved to x 41 ends at 41 + 24 = 65, one past the page's 64, while the good one at
    // 40 ends exactly on the edge.
    const struct {
        const char* what;
        std::string text;
        const char* error;
    } cases[] = {
        {"not JSON", "{\"format\": \"brasswick-font\"", "not a glyph descriptor"},
        {"another format", with("brasswick-font", "other-font"), "not a glyph descriptor"},
        {"the earlier version", with("\"version\": 2", "\"version\": 1"), "version 1"},
        {"a colour", with("#e0392f", "e0392f"), "colour"},
        {"a colour with stray letters", with("#e0392f", "#e0392z"), "colour"},
        {"no band", with("\"band\": [9.5, 34], ", ""), "band"},
        {"a mask past the page", with("\"x\": 40, \"y\": 2", "\"x\": 41, \"y\": 2"), "outside its page"},
        {"a stroke without its fill",
         with(R"(,
             "fill": {"x": 40, "y": 2, "width": 24, "height": 30, "xoffset": -1, "yoffset": 9.5})",
              ""),
         "fill"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new one for each case, so no error text carries over.
        Parse parse;
        EXPECT_FALSE(parse(c.text));
        // Just a telling part of the message is looked for, which leaves its wording free to
        // change.
        EXPECT_NE(parse.error.find(c.error), std::string::npos) << parse.error;
    }
    Parse parse;
    EXPECT_FALSE(parseBitmapFont(nullptr, parse.page, parse.error));
    EXPECT_EQ(parse.error, "missing");
}

}  // namespace
}  // namespace bw::test
