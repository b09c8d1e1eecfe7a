// A text box: a text laid out in a font at a size, aligned in the box, wrapped and, when asked,
// shrunk until it fits. It is rasterised once per change, at the device's resolution.
#pragma once

#include <memory>
#include <string>

#include "engine/bitmap_font.h"
#include "engine/display_object.h"
#include "engine/image.h"
#include "platform/glyphs.h"

namespace bw {

// What text fields need to lay themselves out; the host makes one and hands it to the painter.
struct TextContext {
    const platform::Glyphs* glyphs = nullptr;
    const BitmapFonts* bitmapFonts = nullptr;
    float pixelsPerPoint = 2;
};

class TextField : public DisplayObject {
public:
    TextField(float width, float height, std::string text, std::string font = "rustler", float size = 12,
              std::uint32_t colour = 0);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& font() const { return style_.font; }
    void setFont(std::string font);
    float fontSize() const { return style_.size; }
    void setFontSize(float size);
    void setColour(std::uint32_t colour);
    void setAlign(platform::HAlign h, platform::VAlign v);
    void setWrap(bool wrap);
    // Shrinks the size step by step until the text fits the box (never below a third of it).
    void setAutoScale(bool on);
    void setSize(float width, float height);
    float width() const { return width_; }
    float height() const { return height_; }

    // The size the text is drawn at after shrinking, and the laid-out text's extent in points.
    float fittedSize(const TextContext& ctx);
    void textBounds(const TextContext& ctx, float& width, float& height);

    void render(Painter& painter, const RenderState& state) override;

protected:
    Rect localBounds() const override { return {0, 0, width_, height_}; }

private:
    void layout(const TextContext& ctx);
    void dirty() { laidOut_ = false; }

    float width_, height_;
    std::string text_;
    platform::TextStyle style_;
    bool autoScale_ = false;
    bool laidOut_ = false;
    float fitted_ = 0;
    float textW_ = 0, textH_ = 0;
    float renderedScale_ = 0;
    TexturePtr picture_;
};

}  // namespace bw
