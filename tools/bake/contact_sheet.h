// Contact sheets: a symbol's frames drawn left to right, each with its frame number and labels below;
// hit boxes outlined, the origin marked. A tool for the artist, not for the game.
#pragma once

#include "bake/model.h"

#include <string>

namespace bw::bake {

// `scale` is pixels per point of the sheet; `every` draws only each n-th frame (and the labelled ones).
// Fails when the library has no such symbol.
Surface drawContactSheet(const Sources& sources, const std::string& symbol, double scale, int every = 1);

}  // namespace bw::bake
