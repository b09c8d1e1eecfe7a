/*
 * Lays out text with Pango and draws it with Cairo into RGBA pictures for the GPU. measure(),
 * render() and covers() all build their layout in makeLayout(), so wrapping and font choice are
 * the same in each; measure() works at scale 1 and so answers in points, while render() works in
 * pixels. The layouts share one font map, which lives as long as the program.
 */
#include "host/pango_glyphs.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <cstdio>
#include <memory>

namespace bw::host {

namespace {

// The sans chain: Latin and Cyrillic, Thai, then Chinese.
constexpr const char* kSans = "Noto Sans, Noto Sans Thai, WenQuanYi Micro Hei, sans-serif";
// Fonts are looked up by family name, not by file, so this has to be the name recorded in the font
// file given to the constructor.
constexpr const char* kDisplay = "Roboto Slab";

struct LayoutDeleter {
    void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

// Made at first use, after the display font has joined fontconfig's application fonts.
PangoFontMap* fontMap() {
    static PangoFontMap* map = pango_cairo_font_map_new();
    return map;
}

LayoutPtr makeLayout(const std::string& text, const platform::TextStyle& style, float boxWidth, float scale) {
    PangoContext* ctx = pango_font_map_create_context(fontMap());
    LayoutPtr layout(pango_layout_new(ctx));
    // The layout holds a reference of its own to the context.
    g_object_unref(ctx);
    std::string desc = fmt::format("{} {} {}px", PangoGlyphs::family(style.font),
                                   style.bold || style.font == "rustler" ? "Bold" : "", style.size * scale);
    PangoFontDescription* fd = pango_font_description_from_string(desc.c_str());
    // Sets the size in device units, so the screen's DPI has no say: size 20 at scale 2 is 40
    // pixels, passed as 40 * PANGO_SCALE.
    pango_font_description_set_absolute_size(fd, style.size * scale * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), fd);
    pango_font_description_free(fd);
    if (style.wrap) {
        pango_layout_set_width(layout.get(), int(boxWidth * scale * PANGO_SCALE));
        // Breaks between words, and inside a word only when it does not fit on a line by itself.
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_alignment(layout.get(), style.hAlign == platform::HAlign::Left    ? PANGO_ALIGN_LEFT
                                             : style.hAlign == platform::HAlign::Right ? PANGO_ALIGN_RIGHT
                                                                                       : PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout.get(), text.c_str(), int(text.size()));
    return layout;
}

}  // namespace

// Layouts are made only by methods of a built object, so the font is added before fontMap() first
// runs.
PangoGlyphs::PangoGlyphs(const std::string& embeddedFont) {
    if (!FcConfigAppFontAddFile(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(embeddedFont.c_str())))
        std::fprintf(stderr, "%s: the display font cannot be loaded; a system font stands in\n",
                     embeddedFont.c_str());
}

std::string PangoGlyphs::family(const std::string& font) { return font == "rustler" ? kDisplay : kSans; }

void PangoGlyphs::measure(const std::string& text, const platform::TextStyle& style, float boxWidth,
                          float& width, float& height) const {
    auto layout = makeLayout(text, style, boxWidth, 1);
    PangoRectangle ink, logical;
    // The logical box includes line height and spacing, so "a" and "g" measure equally high.
    pango_layout_get_extents(layout.get(), &ink, &logical);
    width = float(logical.width) / PANGO_SCALE;
    height = float(logical.height) / PANGO_SCALE;
}

platform::TextPicture PangoGlyphs::render(const std::string& text, const platform::TextStyle& style,
                                          float boxWidth, float boxHeight, float pixelsPerPoint) const {
    platform::TextPicture pic;
    // Rounded up so the box fits: 100.3 points at 2 pixels each give 201. An empty box still gives
    // one pixel.
    pic.width = std::max(1, int(std::ceil(boxWidth * pixelsPerPoint)));
    pic.height = std::max(1, int(std::ceil(boxHeight * pixelsPerPoint)));
    auto layout = makeLayout(text, style, boxWidth, pixelsPerPoint);
    PangoRectangle logical;
    pango_layout_get_extents(layout.get(), nullptr, &logical);
    double textH = double(logical.height) / PANGO_SCALE;
    // In a picture 100 high, text 40 high starts at 30 when centred and at 60 at the bottom. Text
    // 120 high and centred starts at -10 and loses 10 at each end.
    double top = style.vAlign == platform::VAlign::Top      ? 0
                 : style.vAlign == platform::VAlign::Bottom ? pic.height - textH
                                                            : (pic.height - textH) / 2;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pic.width, pic.height);
    cairo_t* cr = cairo_create(surface);
    std::uint32_t c = style.colour;
    cairo_set_source_rgb(cr, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0);
    // A layout with no width set only aligns its lines with one another, so the block is placed
    // here by hand; logical.x is taken off because the block need not begin at 0. A wrapped layout
    // knows its width and aligns itself.
    if (!style.wrap) {
        double textW = double(logical.width) / PANGO_SCALE;
        double left = style.hAlign == platform::HAlign::Left    ? 0
                      : style.hAlign == platform::HAlign::Right ? pic.width - textW
                                                                : (pic.width - textW) / 2;
        cairo_move_to(cr, left - double(logical.x) / PANGO_SCALE, top);
    } else {
        cairo_move_to(cr, 0, top);
    }
    pango_cairo_show_layout(cr, layout.get());
    cairo_destroy(cr);
    // Cairo requires a flush before its pixels are read directly.
    cairo_surface_flush(surface);
    // Cairo keeps premultiplied ARGB in native-endian words; the GPU wants RGBA bytes.
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    pic.rgba.resize(std::size_t(pic.width) * pic.height * 4);
    for (int y = 0; y < pic.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < pic.width; ++x) {
            // The word 0x80402010 becomes the bytes 40, 20, 10, 80 in hex. Alpha stays multiplied
            // in, as GlGpu's blending expects.
            std::uint32_t p = row[x];
            std::uint8_t* out = &pic.rgba[(std::size_t(y) * pic.width + x) * 4];
            out[0] = (p >> 16) & 255;
            out[1] = (p >> 8) & 255;
            out[2] = p & 255;
            out[3] = (p >> 24) & 255;
        }
    }
    // The surface owns `data`, so it goes only after the copy.
    cairo_surface_destroy(surface);
    return pic;
}

// Pango falls back on other installed fonts, so true means that some font has each character, not
// that `font` itself does. The width passed is unused, as wrapping is off.
bool PangoGlyphs::covers(const std::string& text, const std::string& font) const {
    platform::TextStyle style;
    style.font = font;
    style.size = 20;
    style.wrap = false;
    auto layout = makeLayout(text, style, 10000, 1);
    return pango_layout_get_unknown_glyphs_count(layout.get()) == 0;
}

}  // namespace bw::host
