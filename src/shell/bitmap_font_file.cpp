#include "shell/bitmap_font_file.h"

#include <nlohmann/json.hpp>

namespace bw {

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
    auto j = nlohmann::json::parse(descriptor->begin(), descriptor->end(), nullptr, false);
    if (j.is_discarded() || !j.is_object() || j.value("format", "") != "brasswick-font") {
        error = "not a glyph descriptor";
        return nullptr;
    }
    try {
        auto font = std::make_shared<BitmapFont>();
        float scale = j.at("scale").get<float>();
        font->size = j.at("size").get<float>();
        font->lineHeight = j.at("lineHeight").get<float>();
        for (const auto& g : j.at("glyphs")) {
            BitmapGlyph glyph;
            Rect px{g.at("x").get<float>(), g.at("y").get<float>(), g.at("width").get<float>(),
                    g.at("height").get<float>()};
            if (px.right() > page->picture()->width() || px.bottom() > page->picture()->height()) {
                error = "a glyph lies outside its page";
                return nullptr;
            }
            if (!px.empty()) glyph.texture = std::make_shared<Texture>(page->picture(), px, scale);
            glyph.xOffset = g.at("xoffset").get<float>();
            glyph.yOffset = g.at("yoffset").get<float>();
            glyph.advance = g.at("xadvance").get<float>();
            font->glyphs[char32_t(g.at("id").get<std::uint32_t>())] = std::move(glyph);
        }
        return font;
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return nullptr;
    }
}

}  // namespace bw
