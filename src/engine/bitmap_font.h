// Bitmap fonts: glyphs drawn as quads that tint coverage masks cut from one page. Used for numbers and
// counters. A font's look is its colours: an ink outline, a fill that runs from one colour to another
// down a band of the line, and an optional ink shadow.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/texture.h"

namespace bw {

// A region of the page whose coverage is painted in one colour or a gradient.
struct GlyphMask {
    TexturePtr texture;
    float xOffset = 0;  // points from the pen to the mask's left edge
    float yOffset = 0;  // points from the line's top to the mask's top edge
};

struct BitmapGlyph {
    GlyphMask stroke;   // the outline, in ink; no texture for a blank
    GlyphMask fill;     // the letter, over the outline
    float advance = 0;  // points the pen moves on
};

struct BitmapFont {
    float size = 0;         // the size in points that the glyphs were cut at
    float lineHeight = 0;   // points
    std::uint32_t ink = 0;  // 0xRRGGBB, like the fill colours
    std::uint32_t fillTop = 0xFFFFFF, fillBottom = 0xFFFFFF;
    // Points from the line's top: the fill is `fillTop` above the band, `fillBottom` below it, and
    // runs evenly between them inside it.
    float bandTop = 0, bandBottom = 0;
    Point shadow{0, 0};  // points; none at (0, 0)
    std::map<char32_t, BitmapGlyph> glyphs;

    const BitmapGlyph* glyph(char32_t c) const;
};

// One quad of a glyph: where it lies in the text's points, the part of the page it shows, and the
// colours of its corners (top left, top right, bottom left, bottom right).
struct GlyphQuad {
    Rect rect;
    Texture texture;
    std::uint32_t colours[4];
};

// The quads that draw `glyph` with its pen at `pen` on a line whose top is `lineTop`, at `scale` times
// the size it was cut at, in the order they are drawn: the shadow, the outline, then the fill cut
// where the band's edges cross it, so that the corners' colours give the gradient exactly.
void glyphQuads(const BitmapFont& font, const BitmapGlyph& glyph, float pen, float lineTop, float scale,
                std::vector<GlyphQuad>& out);

class BitmapFonts {
public:
    void add(std::string name, std::shared_ptr<const BitmapFont> font) {
        fonts_[std::move(name)] = std::move(font);
    }
    const BitmapFont* find(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<const BitmapFont>> fonts_;
};

// Decodes UTF-8; invalid bytes become U+FFFD.
std::u32string decodeUtf8(const std::string& text);

}  // namespace bw
