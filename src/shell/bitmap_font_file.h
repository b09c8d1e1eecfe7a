// Reading a bitmap font: a JSON glyph descriptor beside its page picture.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/bitmap_font.h"

namespace bw {

// The font, or null with `error` saying what is wrong. `page` may be of any scale; the descriptor says
// how many page pixels make a point.
std::shared_ptr<const BitmapFont> parseBitmapFont(const std::vector<std::uint8_t>* descriptor,
                                                  const TexturePtr& page, std::string& error);

}  // namespace bw
