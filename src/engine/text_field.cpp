/*
 * Lays text out in a box and draws it, either glyph by glyph from a bitmap font or as one picture
 * that the platform rasterises. A bitmap font found under the field's font name takes precedence
 * over the platform's glyphs. Setters just mark the layout stale; the next size query or render
 * runs it again, finding the font size and the text's extent. Rendering depends on both results,
 * so it goes through the layout first.
 */
#include "engine/text_field.h"

#include <algorithm>
#include <cmath>

#include "engine/painter.h"

namespace bw {

namespace {

// Factor between one tried size and the next: 12 becomes 11.04, then about 10.16.
constexpr float kShrinkStep = 0.92f;

struct BitmapLine {
    std::u32string text;
    float width = 0;
};

// Lays `text` out in a bitmap font at `scale`, breaking at blanks when a line would pass `boxWidth`.
std::vector<BitmapLine> bitmapLines(const BitmapFont& font, const std::u32string& text, float scale,
                                    bool wrap, float boxWidth) {
    // A character without a glyph still takes up 0.3 of the font size. Rendering moves its pen by
    // the same rule, and the two must agree or aligned lines shift.
    auto advance = [&](char32_t c) {
        const BitmapGlyph* g = font.glyph(c);
        return g ? g->advance * scale : font.size * 0.3f * scale;
    };
    // Starting with one line means that empty text still measures one line high.
    std::vector<BitmapLine> lines(1);
    std::size_t lastBlank = std::u32string::npos;
    for (char32_t c : text) {
        if (c == U'\n' || c == U'\r') {
            lines.emplace_back();
            lastBlank = std::u32string::npos;
            continue;
        }
        BitmapLine& line = lines.back();
        line.text.push_back(c);
        line.width += advance(c);
        // An index into the current line, so it has to be reset whenever a new line begins.
        if (c == U' ') lastBlank = line.text.size() - 1;
        // Without a blank in the line nothing breaks, and a word wider than the box stays whole.
        // With advances of 10 and a box of 45, "ab cd" reaches 50 at the "d": the line is cut to
        // "ab" (20), the blank is dropped, and "cd" (20) opens the next line.
        if (wrap && line.width > boxWidth && lastBlank != std::u32string::npos) {
            BitmapLine next;
            next.text = line.text.substr(lastBlank + 1);
            line.text.resize(lastBlank);
            line.width = 0;
            for (char32_t k : line.text) line.width += advance(k);
            for (char32_t k : next.text) next.width += advance(k);
            lines.push_back(std::move(next));
            // The carried text began after the last blank, so it holds none itself.
            lastBlank = std::u32string::npos;
        }
    }
    return lines;
}

}  // namespace

TextField::TextField(float width, float height, std::string text, std::string font, float size,
                     std::uint32_t colour)
    : width_(width), height_(height), text_(std::move(text)) {
    style_.font = std::move(font);
    style_.size = size;
    style_.colour = colour;
}

void TextField::setText(std::string text) {
    // An unchanged text keeps both the layout and the rasterised picture.
    if (text == text_) return;
    text_ = std::move(text);
    dirty();
}

void TextField::setFont(std::string font) {
    style_.font = std::move(font);
    dirty();
}

void TextField::setFontSize(float size) {
    style_.size = size;
    dirty();
}

void TextField::setColour(std::uint32_t colour) {
    // The platform path bakes the colour into its picture, so a new colour needs a new picture.
    style_.colour = colour;
    dirty();
}

void TextField::setAlign(platform::HAlign h, platform::VAlign v) {
    style_.hAlign = h;
    style_.vAlign = v;
    dirty();
}

void TextField::setWrap(bool wrap) {
    style_.wrap = wrap;
    dirty();
}

void TextField::setAutoScale(bool on) {
    autoScale_ = on;
    dirty();
}

void TextField::setSize(float width, float height) {
    width_ = width;
    height_ = height;
    dirty();
}

float TextField::fittedSize(const TextContext& ctx) {
    layout(ctx);
    return fitted_;
}

void TextField::textBounds(const TextContext& ctx, float& width, float& height) {
    layout(ctx);
    width = textW_;
    height = textH_;
}

void TextField::layout(const TextContext& ctx) {
    if (laidOut_) return;
    laidOut_ = true;
    // Dropping the picture here is what makes the next render rasterise the changed text.
    picture_.reset();
    renderedScale_ = 0;
    float size = style_.size;
    // Floor for shrinking: a size of 12 never goes below 4.
    float minSize = style_.size / 3;
    const BitmapFont* bitmap = ctx.bitmapFonts ? ctx.bitmapFonts->find(style_.font) : nullptr;
    // Decoded once, since shrinking changes the scale and not the characters.
    std::u32string chars = bitmap ? decodeUtf8(text_) : std::u32string();
    // Each pass measures at one size and stores the result before deciding, so the last size tried
    // stays in force even when the text still doesn't fit. With neither font source the extent
    // stays 0.
    for (;;) {
        float w = 0, h = 0;
        if (bitmap) {
            float scale = size / bitmap->size;
            auto lines = bitmapLines(*bitmap, chars, scale, style_.wrap, width_);
            for (auto& l : lines) w = std::max(w, l.width);
            h = bitmap->lineHeight * scale * float(lines.size());
        } else if (ctx.glyphs) {
            platform::TextStyle s = style_;
            s.size = size;
            ctx.glyphs->measure(text_, s, width_, w, h);
        }
        textW_ = w;
        textH_ = h;
        fitted_ = size;
        // Up to half a point of overrun counts as fitting, so a box 100 wide accepts 100.5.
        bool fits = w <= width_ + 0.5f && h <= height_ + 0.5f;
        // Tests the next size, not the current one. From 12, thirteen shrinks give about 4.06; a
        // fourteenth would give 3.73, below the floor of 4, so the loop ends there.
        if (!autoScale_ || fits || size * kShrinkStep < minSize) break;
        size *= kShrinkStep;
    }
}

void TextField::render(Painter& painter, const RenderState& state) {
    const TextContext& ctx = painter.textContext();
    layout(ctx);
    if (text_.empty()) return;
    const std::uint32_t white[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    const float opaque[4] = {1, 1, 1, 1};
    if (const BitmapFont* bitmap = ctx.bitmapFonts ? ctx.bitmapFonts->find(style_.font) : nullptr) {
        std::vector<GlyphQuad> quads;
        // The same scale and box width as the layout's final pass, so the lines break identically
        // and match the measured height used below.
        float scale = fitted_ / bitmap->size;
        auto lines = bitmapLines(*bitmap, decodeUtf8(text_), scale, style_.wrap, width_);
        float lineH = bitmap->lineHeight * scale;
        // A text 40 high in a box of 100 starts at 60 for the bottom and at 30 in the middle. A
        // text taller than the box gets a negative start and, when centred, overruns both edges
        // equally.
        float top = style_.vAlign == platform::VAlign::Top      ? 0
                    : style_.vAlign == platform::VAlign::Bottom ? height_ - textH_
                                                                : (height_ - textH_) / 2;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const BitmapLine& line = lines[i];
            // Each line is placed by its own width, so lines of different lengths align
            // separately.
            float pen = style_.hAlign == platform::HAlign::Left    ? 0
                        : style_.hAlign == platform::HAlign::Right ? width_ - line.width
                                                                   : (width_ - line.width) / 2;
            float y = top + lineH * float(i);
            for (char32_t c : line.text) {
                const BitmapGlyph* g = bitmap->glyph(c);
                if (!g) {
                    pen += bitmap->size * 0.3f * scale;
                    continue;
                }
                quads.clear();
                glyphQuads(*bitmap, *g, pen, y, scale, quads);
                for (const GlyphQuad& q : quads)
                    painter.drawQuad(state, q.rect, &q.texture, q.colours, opaque);
                // Must be the advance the line was measured with.
                pen += g->advance * scale;
            }
        }
        return;
    }
    if (!ctx.glyphs) return;
    float ppp = ctx.pixelsPerPoint;
    // Rasterises again after a new layout, which dropped the picture, or when the device's
    // resolution differs from that of the last picture.
    if (!picture_ || renderedScale_ != ppp) {
        platform::TextStyle s = style_;
        // The size after shrinking, not the one that was asked for.
        s.size = fitted_;
        platform::TextPicture pic = ctx.glyphs->render(text_, s, width_, height_, ppp);
        // Lets go of the old picture before the new texture is created, so this field doesn't hold
        // both at once.
        picture_.reset();
        if (pic.width > 0 && pic.height > 0) {
            std::uint32_t id = painter.gpu().createTexture(pic.width, pic.height, pic.rgba.data());
            // An id of 0 means that no texture was made. Passing the resolution as the texture's
            // scale makes it report points: 200 pixels at 2 are drawn 100 wide.
            if (id)
                picture_ = std::make_shared<Texture>(
                    std::make_shared<GpuPicture>(&painter.gpu(), id, pic.width, pic.height), ppp);
        }
        renderedScale_ = ppp;
    }
    if (picture_)
        painter.drawQuad(state, {0, 0, picture_->width(), picture_->height()}, picture_.get(), white, opaque);
}

}  // namespace bw
