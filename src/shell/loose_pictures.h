// The loose pictures that the game looks up by name in the textures folder. Each is needed: a screen or
// overlay built without one loses its backdrop or the button that leaves it, so one that the folder
// lacks is a load fault of the folder, not a gap that shows only when the screen is built.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bw {

class AssetManager;

// One line for each picture that the textures folder below `assetsDir`, once loaded, lacks as a file,
// naming it. A file that is there but cannot be read is not among them: the loader has said why.
std::vector<std::string> missingLoosePictures(const AssetManager& assets,
                                              const std::filesystem::path& assetsDir);

}  // namespace bw
