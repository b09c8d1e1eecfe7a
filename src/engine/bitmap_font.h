// Bitmap fonts: glyph pictures cut from one page, drawn as quads. Used for numbers and counters.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/texture.h"

namespace bw {

struct BitmapGlyph {
    TexturePtr texture;  // the glyph's region of the page
    float xOffset = 0;   // points from the pen to the picture's left edge
    float yOffset = 0;   // points from the line's top to the picture's top edge
    float advance = 0;   // points the pen moves on
};

struct BitmapFont {
    float size = 0;        // the size in points that the glyphs were cut at
    float lineHeight = 0;  // points
    std::map<char32_t, BitmapGlyph> glyphs;

    const BitmapGlyph* glyph(char32_t c) const;
};

class BitmapFonts {
public:
    void add(std::string name, std::shared_ptr<const BitmapFont> font) { fonts_[std::move(name)] = std::move(font); }
    const BitmapFont* find(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<const BitmapFont>> fonts_;
};

// Decodes UTF-8; invalid bytes become U+FFFD.
std::u32string decodeUtf8(const std::string& text);

}  // namespace bw
