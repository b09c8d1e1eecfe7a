/*
 * Bakes a font face into one page of glyph masks and writes a descriptor and a copy of that page
 * for each style in the YAML file. The settings are read in full before the face is opened. Each
 * glyph is cut into a stroke and a fill mask, the masks are packed and drawn onto the page, and
 * the glyph list and kerning are built once for all styles. Styles differ in name, fill colours
 * and shadow, which go into the descriptor and leave the page untouched. Work is done in pixels,
 * while the descriptors hold points except for the places and sizes on the page.
 */
#include "bake/fonts.h"

#include "bake/atlas.h"
#include "bake/bake_error.h"
#include "bake/model.h"
#include "bake/surface.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <stb_image_write.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

namespace bw::bake {

namespace {

struct Style {
    std::string name;
    std::string top, bottom;  // "#rrggbb"; the fill runs from the cap height to the baseline
    Pair shadow{0, 0};        // points; an ink copy of the outlined letter below it
};

// The colour as written, "#rrggbb", which the descriptors carry on.
std::string parseColour(const std::string& file, const YAML::Node& n) {
    // A node that is no scalar becomes an empty text and meets the same error. In YAML a # after a
    // space begins a comment, so an unquoted colour arrives as null and fails here too.
    std::string text = n.IsScalar() ? n.Scalar() : "";
    if (text.size() != 7 || text[0] != '#' ||
        !std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c); }))
        fail(file, n.Mark().line + 1, "a colour is written \"#rrggbb\"");
    return text;
}

// One coverage mask of a glyph and where it lies from the pen at the top of the line (pixels).
struct Mask {
    Surface picture;
    double xoffset = 0, yoffset = 0;
};

struct Glyph {
    unsigned long codePoint = 0;
    // The glyph's number within the face, which cairo and FreeType ask for, unlike the code point
    // that text uses.
    unsigned long index = 0;
    double xadvance = 0;  // pixels
    // Both empty for a blank. The stroke is the ink outline, the fill the letter drawn over it.
    std::optional<Mask> stroke, fill;
};

// Cairo may keep the face in its caches after we let go of it, so the face ends with cairo's font face,
// and the FreeType library, which must outlive every face, lives as long as the process.
FT_Library freetype() {
    // Started at the first call; if that throws, the next call tries again.
    static FT_Library library = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l)) throw BakeError("cannot start FreeType");
        return l;
    }();
    return library;
}

// Cairo tells user data apart by the address of the key, so its contents do not matter.
const cairo_user_data_key_t kFaceKey{};

// The glyph's path drawn in white, so that the picture's alpha is the coverage. `grow` is the pixels of
// paint outside the outline; the picture keeps two clear pixels around it.
Mask cutMask(cairo_scaled_font_t* font, unsigned long index, const cairo_text_extents_t& te, double ascent,
             double grow, bool stroked) {
    // `left` and `top` are measured from the pen on the baseline, and adding the ascent counts
    // from the top of the line instead. With ascent 40, y_bearing -30 and grow 4 the margin is 6,
    // top is -36 and yoffset is 4.
    const double margin = grow + 2;
    const double left = te.x_bearing - margin, top = te.y_bearing - margin;
    Mask mask{makeSurface(static_cast<int>(std::ceil(te.width + 2 * margin)),
                          static_cast<int>(std::ceil(te.height + 2 * margin))),
              left, ascent + top};
    cairo_t* cr = cairo_create(mask.picture.get());
    cairo_set_scaled_font(cr, font);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // Moves the pen so that the picture's corner falls on (left, top) and the ink lies inside the
    // margin.
    cairo_glyph_t at{index, -left, -top};
    cairo_glyph_path(cr, &at, 1);
    if (stroked) {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // A stroke is centred on the outline, so only half its width lies outside: a grow of 4
        // needs a line of 8. The inner half ends up under the fill.
        cairo_set_line_width(cr, 2 * grow);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    return mask;
}

// Grey and alpha, the grey white wherever there is paint: the game takes the alpha as the coverage.
std::vector<unsigned char> encodeMaskPng(const Surface& page) {
    // Cairo may hold back drawing, so it must be flushed before the pixels are read directly.
    cairo_surface_flush(page.get());
    const int w = widthOf(page), h = heightOf(page);
    // Rows may be padded, so each row is found by the stride and not by the width.
    const int stride = cairo_image_surface_get_stride(page.get());
    const unsigned char* data = cairo_image_surface_get_data(page.get());
    std::vector<unsigned char> ga(static_cast<std::size_t>(w) * h * 2);
    for (int y = 0; y < h; ++y) {
        const auto* p =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            // The pixel is read as one 32-bit word, so alpha is in the top byte on machines of
            // either byte order.
            const auto a = static_cast<unsigned char>(p[x] >> 24);
            unsigned char* o = &ga[(static_cast<std::size_t>(y) * w + x) * 2];
            o[0] = a ? 255 : 0;
            o[1] = a;
        }
    }
    std::vector<unsigned char> bytes;
    // The encoder takes a plain function, so the lambda captures nothing and the vector comes in
    // through `closure`. Chunks are appended, however many there are.
    const auto sink = [](void* closure, void* chunk, int size) {
        auto* out = static_cast<std::vector<unsigned char>*>(closure);
        const auto* b = static_cast<unsigned char*>(chunk);
        out->insert(out->end(), b, b + size);
    };
    if (!stbi_write_png_to_func(sink, &bytes, w, h, 2, ga.data(), w * 2))
        throw BakeError("cannot encode a PNG");
    return bytes;
}

}  // namespace

void bakeFonts(const std::string& configFile, const std::string& faceFile, const std::string& outFolder) {
    YAML::Node config;
    try {
        config = YAML::LoadFile(configFile);
    } catch (const YAML::BadFile&) {
        // BadFile is itself a YAML::Exception, so its handler has to stand first. It has no line
        // to name, hence 0.
        fail(configFile, 0, "cannot read");
    } catch (const YAML::Exception& e) {
        fail(configFile, e.mark.line + 1, e.msg);
    }
    // A missing key is reported at the line of the map that should hold it; yaml-cpp counts lines
    // from zero, hence the + 1.
    const auto need = [&](const YAML::Node& n, const char* key) {
        if (!n[key]) fail(configFile, n.Mark().line + 1, std::string("missing \"") + key + "\"");
        return n[key];
    };
    double size = 0;
    double outline = 0;  // points of ink outside the letters
    std::string ink;
    std::vector<std::pair<unsigned long, unsigned long>> ranges;
    std::vector<Style> styles;
    // A value of the wrong type, such as a word for the size, throws from as<>() and is reported
    // below with its line. Errors raised by fail are no YAML exceptions and pass straight through.
    try {
        size = need(config, "size").as<double>();
        outline = need(config, "outline").as<double>();
        ink = parseColour(configFile, need(config, "ink"));
        for (const YAML::Node& r : need(config, "characters")) {
            if (!r.IsSequence() || r.size() != 2)
                fail(configFile, r.Mark().line + 1, "a range is [first, last]");
            // Both ends belong to the range. One written backwards gives no glyphs, and a
            // character in two ranges is listed twice.
            ranges.emplace_back(r[0].as<unsigned long>(), r[1].as<unsigned long>());
        }
        for (const auto& kv : need(config, "fonts")) {
            Style s;
            // The name also becomes the name of the two files written for this style.
            s.name = kv.first.Scalar();
            const YAML::Node fill = need(kv.second, "fill");
            if (!fill.IsSequence() || fill.size() != 2)
                fail(configFile, fill.Mark().line + 1, "fill is [top colour, bottom colour]");
            s.top = parseColour(configFile, fill[0]);
            s.bottom = parseColour(configFile, fill[1]);
            // The fonts share one page of shapes, so they cannot differ in their outline.
            if (kv.second["outline"])
                fail(configFile, kv.second["outline"].Mark().line + 1,
                     "the outline is the same for every font: it is set once, at the top");
            // The shadow may be left out and then stays at 0, 0.
            if (const YAML::Node shadow = kv.second["shadow"]) {
                if (!shadow.IsSequence() || shadow.size() != 2)
                    fail(configFile, shadow.Mark().line + 1, "shadow is [x, y]");
                s.shadow = {shadow[0].as<double>(), shadow[1].as<double>()};
            }
            styles.push_back(s);
        }
    } catch (const YAML::Exception& e) {
        fail(configFile, e.mark.line + 1, e.msg);
    }

    FT_Face face = nullptr;
    if (FT_New_Face(freetype(), faceFile.c_str(), 0, &face)) fail(faceFile, 0, "cannot open the font face");
    // FreeType leaves these names null when the face has none, and a std::string must not be built
    // from null.
    const std::string faceName = std::string(face->family_name ? face->family_name : "") + " " +
                                 (face->style_name ? face->style_name : "");
    cairo_font_face_t* cface = cairo_ft_font_face_create_for_ft_face(face, 0);
    // From here on cairo ends the face, once the last reference to its font face is gone. Another
    // FT_Done_Face in this function would free it twice.
    cairo_font_face_set_user_data(cface, &kFaceKey, face,
                                  [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
    const double k = kPixelsPerPoint;
    const double px = size * k;

    cairo_matrix_t fontMatrix, identity;
    // The matrix scales the font straight to pixels, so extents and advances come back in pixels.
    cairo_matrix_init_scale(&fontMatrix, px, px);
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    // Without hinting, shapes and advances are not snapped to the pixel grid, so they stay true
    // when divided back into points.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_scaled_font_t* font = cairo_scaled_font_create(cface, &fontMatrix, &identity, options);
    cairo_font_options_destroy(options);
    cairo_font_extents_t fe;
    cairo_scaled_font_extents(font, &fe);

    std::vector<Glyph> glyphs;
    for (const auto& [first, last] : ranges)
        for (unsigned long cp = first; cp <= last; ++cp) {
            const unsigned long index = FT_Get_Char_Index(face, cp);
            // Index 0 means that the face has no such character, which is then left out.
            if (index == 0) continue;
            cairo_glyph_t g{index, 0, 0};
            cairo_text_extents_t te;
            cairo_scaled_font_glyph_extents(font, &g, 1, &te);
            Glyph glyph{cp, index, te.x_advance, std::nullopt, std::nullopt};
            // A blank such as the space has no ink: it gets no masks but keeps its advance.
            if (te.width > 0 && te.height > 0) {
                glyph.stroke = cutMask(font, index, te, fe.ascent, outline * k, true);
                glyph.fill = cutMask(font, index, te, fe.ascent, 0, false);
            }
            glyphs.push_back(std::move(glyph));
        }

    // One item per mask, stroke before fill, glyph by glyph. The loop that draws the page must go
    // in the same order, as placements are matched to masks by counting alone.
    std::vector<PackItem> items;
    for (const Glyph& g : glyphs)
        for (const auto* m : {&g.stroke, &g.fill})
            if (*m) items.push_back({widthOf((*m)->picture), heightOf((*m)->picture), "the glyph masks"});
    std::vector<AtlasSize> sizes;
    const std::vector<Placement> placed = pack(items, sizes);
    // The descriptors name a single page. A face with none of the characters gives no page at all
    // and stops here as well.
    if (sizes.size() != 1) fail(configFile, 0, "the glyph masks need more than one page");
    Surface page = makeSurface(sizes[0].width, sizes[0].height);
    // Pixels to points, rounded to hundredths: if k were 2, 25.333 pixels would become 12.67.
    const auto pt = [k](double v) { return std::round(v / k * 100) / 100; };
    nlohmann::ordered_json glyphList = nlohmann::ordered_json::array();
    std::size_t next = 0;
    for (const Glyph& g : glyphs) {
        nlohmann::ordered_json entry = {{"id", g.codePoint}, {"xadvance", pt(g.xadvance)}};
        for (const auto& [key, mask] : {std::pair{"stroke", &g.stroke}, std::pair{"fill", &g.fill}}) {
            if (!*mask) continue;
            // Advances only for masks that exist, just as the items were listed.
            const Placement& at = placed[next++];
            cairo_t* cr = cairo_create(page.get());
            // The position is that of the picture inside its border and is a whole number, so the
            // pixels are copied without blurring.
            cairo_set_source_surface(cr, (*mask)->picture.get(), at.x, at.y);
            cairo_paint(cr);
            cairo_destroy(cr);
            entry[key] = {{"x", at.x},
                          {"y", at.y},
                          {"width", widthOf((*mask)->picture)},
                          {"height", heightOf((*mask)->picture)},
                          {"xoffset", pt((*mask)->xoffset)},
                          {"yoffset", pt((*mask)->yoffset)}};
        }
        glyphList.push_back(std::move(entry));
    }
    nlohmann::ordered_json kerning = nlohmann::ordered_json::array();
    if (FT_HAS_KERNING(face)) {
        // Kerning comes scaled to the size set on the face, so that is set first. Sizes count in
        // 64ths, and at 72 dots per inch a point is one pixel.
        FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(px * 64), 72, 72);
        for (const Glyph& a : glyphs)
            for (const Glyph& b : glyphs) {
                // Only characters up to 0x7e are paired, which keeps the table small, as the pairs
                // grow with the square of the glyphs.
                if (a.codePoint > 0x7e || b.codePoint > 0x7e) continue;
                FT_Vector kern{};
                // Unfitted values are not rounded to whole pixels. A kern.x of -96 is -1.5 pixels,
                // or -0.75 points if k were 2. Pairs that fail or need no shift are left out.
                if (FT_Get_Kerning(face, a.index, b.index, FT_KERNING_UNFITTED, &kern) == 0 && kern.x != 0)
                    kerning.push_back({a.codePoint, b.codePoint, std::round(kern.x / 64.0 / k * 100) / 100});
            }
    }
    cairo_scaled_font_destroy(font);
    // Encoded once, and the same bytes are written for each style.
    const std::vector<unsigned char> pagePng = encodeMaskPng(page);

    for (const Style& style : styles) {
        nlohmann::ordered_json fnt;
        fnt["format"] = "brasswick-font";
        fnt["version"] = 2;
        fnt["face"] = faceName;
        fnt["scale"] = kPixelsPerPoint;
        fnt["size"] = size;
        fnt["lineHeight"] = pt(fe.height);
        fnt["base"] = pt(fe.ascent);
        fnt["page"] = style.name + ".png";
        fnt["pageSize"] = {sizes[0].width, sizes[0].height};
        fnt["ink"] = ink;
        fnt["fill"] = {style.top, style.bottom};
        // The cap height, taken as 0.72 of the ascent, to the baseline.
        fnt["band"] = {pt(fe.ascent * 0.28), pt(fe.ascent)};
        fnt["shadow"] = {style.shadow[0], style.shadow[1]};
        fnt["glyphs"] = glyphList;
        fnt["kerning"] = kerning;
        // The ordered JSON keeps the keys as they were added, so the same input gives the same
        // text.
        const std::string text = fnt.dump(1);
        writeFile((std::filesystem::path(outFolder) / (style.name + ".fnt")).string(),
                  std::vector<unsigned char>(text.begin(), text.end()));
        writeFile((std::filesystem::path(outFolder) / (style.name + ".png")).string(), pagePng);
    }
    // Drops this function's own reference; the face itself ends when cairo's caches have let go
    // too.
    cairo_font_face_destroy(cface);
}

}  // namespace bw::bake
