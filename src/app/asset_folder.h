// Where the baked assets are: beside the program, from any working folder.
#pragma once

#include <string>

namespace bw {

// "<program folder>/assets", or the installed share folder; empty when neither holds the game library.
std::string findAssetFolder();

}  // namespace bw
