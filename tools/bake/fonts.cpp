#include "bake/fonts.h"

#include "bake/atlas.h"
#include "bake/bake_error.h"
#include "bake/model.h"
#include "bake/surface.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <yaml-cpp/yaml.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace bw::bake {

namespace {

struct Colour {
    double r = 1, g = 1, b = 1;
};

struct Style {
    std::string name;
    Colour top, bottom;    // the fill runs from the cap height to the baseline
    double outline = 3.5;  // points of ink outside the letter
    Pair shadow{0, 0};     // points; an ink copy of the outlined letter below it
};

Colour parseColour(const std::string& file, const YAML::Node& n) {
    const std::string text = n.IsScalar() ? n.Scalar() : "";
    unsigned value = 0;
    if (text.size() != 7 || text[0] != '#' || std::sscanf(text.c_str() + 1, "%x", &value) != 1)
        fail(file, n.Mark().line + 1, "a colour is written \"#rrggbb\"");
    return {((value >> 16) & 255) / 255.0, ((value >> 8) & 255) / 255.0, (value & 255) / 255.0};
}

struct Glyph {
    unsigned long codePoint = 0;
    unsigned long index = 0;
    Surface picture;
    double xoffset = 0, yoffset = 0, xadvance = 0;  // pixels
};

// Cairo may keep the face in its caches after we let go of it, so the face ends with cairo's font face,
// and the FreeType library, which must outlive every face, lives as long as the process.
FT_Library freetype() {
    static FT_Library library = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l)) throw BakeError("cannot start FreeType");
        return l;
    }();
    return library;
}

const cairo_user_data_key_t kFaceKey{};

}  // namespace

void bakeFonts(const std::string& configFile, const std::string& faceFile, const std::string& outFolder) {
    YAML::Node config;
    try {
        config = YAML::LoadFile(configFile);
    } catch (const YAML::BadFile&) {
        fail(configFile, 0, "cannot read");
    } catch (const YAML::Exception& e) {
        fail(configFile, e.mark.line + 1, e.msg);
    }
    const auto need = [&](const YAML::Node& n, const char* key) {
        if (!n[key]) fail(configFile, n.Mark().line + 1, std::string("missing \"") + key + "\"");
        return n[key];
    };
    double size = 0;
    Colour ink;
    std::vector<std::pair<unsigned long, unsigned long>> ranges;
    std::vector<Style> styles;
    try {
        size = need(config, "size").as<double>();
        ink = parseColour(configFile, need(config, "ink"));
        for (const YAML::Node& r : need(config, "characters")) {
            if (!r.IsSequence() || r.size() != 2)
                fail(configFile, r.Mark().line + 1, "a range is [first, last]");
            ranges.emplace_back(r[0].as<unsigned long>(), r[1].as<unsigned long>());
        }
        for (const auto& kv : need(config, "fonts")) {
            Style s;
            s.name = kv.first.Scalar();
            const YAML::Node fill = need(kv.second, "fill");
            if (!fill.IsSequence() || fill.size() != 2)
                fail(configFile, fill.Mark().line + 1, "fill is [top colour, bottom colour]");
            s.top = parseColour(configFile, fill[0]);
            s.bottom = parseColour(configFile, fill[1]);
            if (kv.second["outline"]) s.outline = kv.second["outline"].as<double>();
            if (kv.second["shadow"])
                s.shadow = {kv.second["shadow"][0].as<double>(), kv.second["shadow"][1].as<double>()};
            styles.push_back(s);
        }
    } catch (const YAML::Exception& e) {
        fail(configFile, e.mark.line + 1, e.msg);
    }

    FT_Face face = nullptr;
    if (FT_New_Face(freetype(), faceFile.c_str(), 0, &face)) fail(faceFile, 0, "cannot open the font face");
    const std::string faceName = std::string(face->family_name ? face->family_name : "") + " " +
                                 (face->style_name ? face->style_name : "");
    cairo_font_face_t* cface = cairo_ft_font_face_create_for_ft_face(face, 0);
    cairo_font_face_set_user_data(cface, &kFaceKey, face,
                                  [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
    const double k = kPixelsPerPoint;
    const double px = size * k;

    for (const Style& style : styles) {
        cairo_matrix_t fontMatrix, identity;
        cairo_matrix_init_scale(&fontMatrix, px, px);
        cairo_matrix_init_identity(&identity);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_scaled_font_t* font = cairo_scaled_font_create(cface, &fontMatrix, &identity, options);
        cairo_font_options_destroy(options);
        cairo_font_extents_t fe;
        cairo_scaled_font_extents(font, &fe);

        const double stroke = 2 * style.outline * k;
        const double margin = stroke / 2 + 2;
        const Pair shadow{style.shadow[0] * k, style.shadow[1] * k};
        std::vector<Glyph> glyphs;
        for (const auto& [first, last] : ranges)
            for (unsigned long cp = first; cp <= last; ++cp) {
                const unsigned long index = FT_Get_Char_Index(face, cp);
                if (index == 0) continue;
                cairo_glyph_t g{index, 0, 0};
                cairo_text_extents_t te;
                cairo_scaled_font_glyph_extents(font, &g, 1, &te);
                Glyph glyph{cp, index, nullptr, 0, 0, te.x_advance};
                if (te.width <= 0 || te.height <= 0) {
                    glyph.picture = makeSurface(1, 1);  // a space: an advance and nothing to draw
                    glyphs.push_back(glyph);
                    continue;
                }
                const double left = te.x_bearing - margin + std::min(0.0, shadow[0]);
                const double top = te.y_bearing - margin + std::min(0.0, shadow[1]);
                const int w = static_cast<int>(std::ceil(te.width + 2 * margin + std::abs(shadow[0])));
                const int h = static_cast<int>(std::ceil(te.height + 2 * margin + std::abs(shadow[1])));
                glyph.picture = makeSurface(w, h);
                cairo_t* cr = cairo_create(glyph.picture.get());
                cairo_set_scaled_font(cr, font);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                cairo_set_line_width(cr, stroke);
                const auto outlined = [&](double dx, double dy) {
                    cairo_glyph_t at{index, -left + dx, -top + dy};
                    cairo_new_path(cr);
                    cairo_glyph_path(cr, &at, 1);
                };
                cairo_set_source_rgb(cr, ink.r, ink.g, ink.b);
                if (shadow[0] != 0 || shadow[1] != 0) {
                    outlined(shadow[0], shadow[1]);
                    cairo_fill_preserve(cr);
                    cairo_stroke(cr);
                }
                outlined(0, 0);
                cairo_stroke_preserve(cr);
                cairo_pattern_t* fill = cairo_pattern_create_linear(0, -top - fe.ascent * 0.72, 0, -top);
                cairo_pattern_add_color_stop_rgb(fill, 0, style.top.r, style.top.g, style.top.b);
                cairo_pattern_add_color_stop_rgb(fill, 1, style.bottom.r, style.bottom.g, style.bottom.b);
                cairo_set_source(cr, fill);
                cairo_fill(cr);
                cairo_pattern_destroy(fill);
                cairo_destroy(cr);
                glyph.xoffset = left;
                glyph.yoffset = fe.ascent + top;
                glyphs.push_back(glyph);
            }

        std::vector<PackItem> items;
        items.reserve(glyphs.size());
        for (const Glyph& g : glyphs) items.push_back({widthOf(g.picture), heightOf(g.picture), style.name});
        std::vector<AtlasSize> sizes;
        const std::vector<Placement> placed = pack(items, sizes);
        if (sizes.size() != 1) fail(configFile, 0, "font \"" + style.name + "\" needs more than one page");
        Surface page = makeSurface(sizes[0].width, sizes[0].height);
        nlohmann::ordered_json glyphList = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const Glyph& g = glyphs[i];
            cairo_t* cr = cairo_create(page.get());
            cairo_set_source_surface(cr, g.picture.get(), placed[i].x, placed[i].y);
            cairo_paint(cr);
            cairo_destroy(cr);
            const auto pt = [k](double v) { return std::round(v / k * 100) / 100; };
            glyphList.push_back({{"id", g.codePoint},
                                 {"x", placed[i].x},
                                 {"y", placed[i].y},
                                 {"width", widthOf(g.picture)},
                                 {"height", heightOf(g.picture)},
                                 {"xoffset", pt(g.xoffset)},
                                 {"yoffset", pt(g.yoffset)},
                                 {"xadvance", pt(g.xadvance)}});
        }
        nlohmann::ordered_json kerning = nlohmann::ordered_json::array();
        if (FT_HAS_KERNING(face)) {
            FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(px * 64), 72, 72);
            for (const Glyph& a : glyphs)
                for (const Glyph& b : glyphs) {
                    if (a.codePoint > 0x7e || b.codePoint > 0x7e) continue;
                    FT_Vector kern{};
                    if (FT_Get_Kerning(face, a.index, b.index, FT_KERNING_UNFITTED, &kern) == 0 &&
                        kern.x != 0)
                        kerning.push_back(
                            {a.codePoint, b.codePoint, std::round(kern.x / 64.0 / k * 100) / 100});
                }
        }
        cairo_scaled_font_destroy(font);

        nlohmann::ordered_json fnt;
        fnt["format"] = "brasswick-font";
        fnt["version"] = 1;
        fnt["face"] = faceName;
        fnt["scale"] = kPixelsPerPoint;
        fnt["size"] = size;
        fnt["lineHeight"] = std::round(fe.height / k * 100) / 100;
        fnt["base"] = std::round(fe.ascent / k * 100) / 100;
        fnt["page"] = style.name + ".png";
        fnt["pageSize"] = {sizes[0].width, sizes[0].height};
        fnt["glyphs"] = std::move(glyphList);
        fnt["kerning"] = std::move(kerning);
        const std::string text = fnt.dump(1);
        writeFile((std::filesystem::path(outFolder) / (style.name + ".fnt")).string(),
                  std::vector<unsigned char>(text.begin(), text.end()));
        writeFile((std::filesystem::path(outFolder) / (style.name + ".png")).string(), encodePng(page));
    }
    cairo_font_face_destroy(cface);
}

}  // namespace bw::bake
