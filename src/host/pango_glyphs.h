// Text through PangoCairo: shaping, font fallback and line breaks for every language the game speaks.
#pragma once

#include <string>

#include "platform/glyphs.h"

namespace bw::host {

class PangoGlyphs : public platform::Glyphs {
public:
    // `embeddedFont` is the display font file shipped with the game (it becomes "rustler").
    explicit PangoGlyphs(const std::string& embeddedFont);

    void measure(const std::string& text, const platform::TextStyle& style, float boxWidth, float& width,
                 float& height) const override;
    platform::TextPicture render(const std::string& text, const platform::TextStyle& style, float boxWidth,
                                 float boxHeight, float pixelsPerPoint) const override;
    bool covers(const std::string& text, const std::string& font) const override;

    // The Pango font description that a game font name stands for.
    static std::string family(const std::string& font);
};

}  // namespace bw::host
