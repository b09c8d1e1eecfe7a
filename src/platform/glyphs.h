// Text shaping and rasterising with the machine's fonts: the embedded display font and the device's
// sans-serif, with fallback, line breaking (Thai and Chinese included) and alignment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bw::platform {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
    std::string font;  // "rustler" (embedded) or "_sans" (the device's); others fall back to "_sans"
    float size = 12;   // points
    std::uint32_t colour = 0;
    bool bold = false;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    bool wrap = true;  // break lines at the box's width
};

// Premultiplied RGBA8 of a whole text box.
struct TextPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

class Glyphs {
public:
    virtual ~Glyphs() = default;
    // The size in points of the laid-out text within a box `boxWidth` wide (wrapping) .
    virtual void measure(const std::string& text, const TextStyle& style, float boxWidth, float& width,
                         float& height) const = 0;
    // The box drawn at `pixelsPerPoint`, the text aligned inside it.
    virtual TextPicture render(const std::string& text, const TextStyle& style, float boxWidth, float boxHeight,
                               float pixelsPerPoint) const = 0;
    // Whether the fonts behind `font` can draw every character of `text`.
    virtual bool covers(const std::string& text, const std::string& font) const = 0;
};

}  // namespace bw::platform
