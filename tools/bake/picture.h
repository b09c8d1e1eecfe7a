// Loose pictures: a whole sheet rendered as one PNG or JPEG (chosen by the output's extension).
#pragma once

#include <string>

namespace bw::bake {

void bakePicture(const std::string& sheetFile, const std::string& outFile, double pixelsPerPoint);

}  // namespace bw::bake
