// Bitmap fonts cut from one face: a page picture and a JSON glyph descriptor per font, styled by a
// YAML description (fill colours, ink outline, shadow). README.md gives both formats.
#pragma once

#include <string>

namespace bw::bake {

// Writes OUT/NAME.png and OUT/NAME.fnt for every font of `configFile`.
void bakeFonts(const std::string& configFile, const std::string& faceFile, const std::string& outFolder);

}  // namespace bw::bake
