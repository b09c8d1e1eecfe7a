// The run's text styles: a font, a size, a colour and an alignment, lent to every floating text,
// counter, bubble and banner of the run. Colour 0xFFFFFF leaves a bitmap font's own colours.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/text_field.h"

namespace bw {

struct TextStyle {
    std::string font;
    float size;
    std::uint32_t colour;
    platform::HAlign h = platform::HAlign::Center;
    platform::VAlign v = platform::VAlign::Center;
};

namespace styles {
TextStyle white();
TextStyle whiteIf();
TextStyle bullet();
TextStyle bulletMini();
TextStyle white3();
TextStyle red();
TextStyle white2();
TextStyle orange();
TextStyle yellow();
TextStyle purple();
TextStyle revive();
TextStyle signal();
TextStyle tutorial();
TextStyle boss();
TextStyle offerTitle();
TextStyle reviveTitle();
TextStyle ourgems();
TextStyle ourgems2();
}  // namespace styles

// A text field in a style that takes no touches and shrinks its text to fit its box.
std::shared_ptr<TextField> styledText(float width, float height, const std::string& text,
                                      const TextStyle& style);

}  // namespace bw
