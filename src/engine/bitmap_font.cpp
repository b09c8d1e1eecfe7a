/*
 * Turns glyphs into coloured quads and text into code points. glyphQuads places a glyph's masks
 * for a pen position and scale and appends their quads, leaving the pen's advance to the caller.
 * Corner colours alone carry the gradient, so the fill is cut into up to three slices.
 */
#include "engine/bitmap_font.h"

#include <algorithm>
#include <cmath>

namespace bw {

const BitmapGlyph* BitmapFont::glyph(char32_t c) const {
    auto it = glyphs.find(c);
    return it == glyphs.end() ? nullptr : &it->second;
}

namespace {

// Blends each channel by itself: halfway from 0xFF0000 to 0x0000FF, 127.5 rounds to 128 and gives
// 0x800080. `t` must lie in 0 to 1, or a channel could spill into its neighbour.
std::uint32_t mix(std::uint32_t from, std::uint32_t to, float t) {
    std::uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        const float a = float((from >> shift) & 255), b = float((to >> shift) & 255);
        out |= std::uint32_t(std::lround(a + (b - a) * t)) << shift;
    }
    return out;
}

Rect placed(const GlyphMask& mask, float x, float y, float scale) {
    return {x + mask.xOffset * scale, y + mask.yOffset * scale, mask.texture->width() * scale,
            mask.texture->height() * scale};
}

void flat(std::vector<GlyphQuad>& out, const GlyphMask& mask, Rect rect, std::uint32_t colour) {
    out.push_back({rect, *mask.texture, {colour, colour, colour, colour}});
}

// The fill between `top` and `bottom` of its quad `whole`, its colours taken from the band.
void fillPart(std::vector<GlyphQuad>& out, const BitmapFont& font, const GlyphMask& mask, Rect whole,
              float top, float bottom, float bandTop, float bandBottom) {
    if (bottom <= top) return;
    const auto colourAt = [&](float y) {
        const float t = bandBottom > bandTop ? std::clamp((y - bandTop) / (bandBottom - bandTop), 0.f, 1.f)
                                             : (y < bandTop ? 0.f : 1.f);
        return mix(font.fillTop, font.fillBottom, t);
    };
    const Texture& t = *mask.texture;
    const Rect pixels = t.pixels();
    // Mask pixels per drawn point, scale included. A 40-pixel mask on a quad 20 points high gives
    // 2, so a slice from 5 to 15 points starts 10 pixels down and is 20 pixels tall.
    const float perPoint = pixels.height / whole.height;
    const Texture part(
        t.picture(),
        {pixels.x, pixels.y + (top - whole.y) * perPoint, pixels.width, (bottom - top) * perPoint},
        t.scale());
    const std::uint32_t above = colourAt(top), below = colourAt(bottom);
    out.push_back({{whole.x, top, whole.width, bottom - top}, part, {above, above, below, below}});
}

}  // namespace

void glyphQuads(const BitmapFont& font, const BitmapGlyph& glyph, float pen, float lineTop, float scale,
                std::vector<GlyphQuad>& out) {
    if (!glyph.stroke.texture || !glyph.fill.texture) return;
    if (font.shadow.x != 0 || font.shadow.y != 0) {
        const float x = pen + font.shadow.x * scale, y = lineTop + font.shadow.y * scale;
        flat(out, glyph.stroke, placed(glyph.stroke, x, y, scale), font.ink);
        flat(out, glyph.fill, placed(glyph.fill, x, y, scale), font.ink);
    }
    flat(out, glyph.stroke, placed(glyph.stroke, pen, lineTop, scale), font.ink);
    const Rect fill = placed(glyph.fill, pen, lineTop, scale);
    const float bandTop = lineTop + font.bandTop * scale, bandBottom = lineTop + font.bandBottom * scale;
    // Both cuts stay inside the fill, and cut2 is never above cut1. For a fill from 2 to 22 and a
    // band from 10 to 30 they are 10 and 22: the last slice is empty and dropped, and the bottom
    // edge gets t = 0.6.
    const float cut1 = std::clamp(bandTop, fill.y, fill.bottom());
    const float cut2 = std::clamp(bandBottom, cut1, fill.bottom());
    fillPart(out, font, glyph.fill, fill, fill.y, cut1, bandTop, bandBottom);
    fillPart(out, font, glyph.fill, fill, cut1, cut2, bandTop, bandBottom);
    fillPart(out, font, glyph.fill, fill, cut2, fill.bottom(), bandTop, bandBottom);
}

const BitmapFont* BitmapFonts::find(const std::string& name) const {
    auto it = fonts_.find(name);
    return it == fonts_.end() ? nullptr : it->second.get();
}

std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the number of continuation bytes; -1 marks a byte that
        // cannot start a character.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0 || (extra > 0 && i + extra >= text.size())) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits: for C3 A9 the mask 0x1F leaves 3, and (3 << 6) |
        // 0x29 is U+00E9.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto n = static_cast<unsigned char>(text[i + k]);
            if ((n >> 6) != 2) ok = false;
            c = (c << 6) | (n & 0x3F);
        }
        out.push_back(ok ? c : 0xFFFD);
        // After a bad sequence only the lead byte is skipped, so E2 41 42 gives U+FFFD, then A and
        // B.
        i += ok ? extra + 1 : 1;
    }
    return out;
}

}  // namespace bw
