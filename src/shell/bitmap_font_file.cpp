/*
 * Builds a BitmapFont from a JSON glyph descriptor and an already loaded page picture. The helpers
 * check colours and glyph rectangles and throw BadFont; parseBitmapFont catches that and the JSON
 * library's exceptions together, so one bad field refuses the whole font and its text ends up in
 * `error`. Every glyph mask is made from the same page picture.
 */
#include "shell/bitmap_font_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace bw {

namespace {

constexpr int kVersion = 2;

struct BadFont : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "#ff8000" gives 0xff8000, or 16744448. The length and digit checks come first because stoul
// alone would take a sign or leading blanks and stop quietly at the first character that is no hex
// digit.
std::uint32_t colour(const nlohmann::json& j) {
    const auto text = j.get<std::string>();
    if (text.size() != 7 || text[0] != '#' ||
        !std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c); }))
        throw BadFont("\"" + text + "\" is no colour \"#rrggbb\"");
    return std::uint32_t(std::stoul(text.substr(1), nullptr, 16));
}

GlyphMask mask(const nlohmann::json& j, const TexturePtr& page, float scale) {
    const Rect px{j.at("x").get<float>(), j.at("y").get<float>(), j.at("width").get<float>(),
                  j.at("height").get<float>()};
    // The rectangle is in page pixels and may touch the far edges: on a page 512 wide, x 500 with
    // width 12 passes and width 13 is refused.
    if (px.x < 0 || px.y < 0 || px.empty() || px.right() > page->picture()->width() ||
        px.bottom() > page->picture()->height())
        throw BadFont("a glyph lies outside its page");
    return {std::make_shared<Texture>(page->picture(), px, scale), j.at("xoffset").get<float>(),
            j.at("yoffset").get<float>()};
}

}  // namespace

std::shared_ptr<const BitmapFont> parseBitmapFont(const std::vector<std::uint8_t>* descriptor,
                                                  const TexturePtr& page, std::string& error) {
    if (!descriptor) {
        error = "missing";
        return nullptr;
    }
    if (!page) {
        error = "its page picture is missing";
        return nullptr;
    }
    // The last argument makes malformed text come back as a discarded value instead of an
    // exception, which matters because this runs before the try block.
    auto j = nlohmann::json::parse(descriptor->begin(), descriptor->end(), nullptr, false);
    if (j.is_discarded() || !j.is_object() || j.value("format", "") != "brasswick-font") {
        error = "not a glyph descriptor";
        return nullptr;
    }
    try {
        if (j.at("version") != kVersion)
            throw BadFont("version " + j.at("version").dump() + ", not " + std::to_string(kVersion));
        auto font = std::make_shared<BitmapFont>();
        float scale = j.at("scale").get<float>();
        if (!(scale > 0)) throw BadFont("its scale is not above 0");
        font->size = j.at("size").get<float>();
        font->lineHeight = j.at("lineHeight").get<float>();
        font->ink = colour(j.at("ink"));
        font->fillTop = colour(j.at("fill").at(0));
        font->fillBottom = colour(j.at("fill").at(1));
        font->bandTop = j.at("band").at(0).get<float>();
        font->bandBottom = j.at("band").at(1).get<float>();
        font->shadow = {j.at("shadow").at(0).get<float>(), j.at("shadow").at(1).get<float>()};
        for (const auto& g : j.at("glyphs")) {
            BitmapGlyph glyph;
            // A blank has neither mask; a glyph that draws has both.
            if (g.contains("stroke") || g.contains("fill")) {
                // Having either key leads here, so a glyph with only one of the two masks makes
                // at() throw and the font is refused.
                glyph.stroke = mask(g.at("stroke"), page, scale);
                glyph.fill = mask(g.at("fill"), page, scale);
            }
            glyph.advance = g.at("xadvance").get<float>();
            // Keyed by code point; when an id appears twice, the later glyph replaces the earlier
            // one.
            font->glyphs[char32_t(g.at("id").get<std::uint32_t>())] = std::move(glyph);
        }
        return font;
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
    } catch (const BadFont& e) {
        error = e.what();
    }
    return nullptr;
}

}  // namespace bw
