#include "shell/loose_pictures.h"

#include "engine/assets.h"

namespace bw {

namespace {
// As the baker writes them: the loading picture is an opaque JPEG at one pixel a point.
const char* const kFiles[] = {
    "textures/loading_background.jpg", "textures/loading_chicken@2x.png", "textures/loading_egg@2x.png",
    "textures/menu_bg@2x.png",         "textures/velloria@2x.png",        "textures/close_bt@2x.png",
};
}  // namespace

std::vector<std::string> missingLoosePictures(const AssetManager& assets,
                                              const std::filesystem::path& assetsDir) {
    std::vector<std::string> lines;
    for (const char* file : kFiles) {
        std::error_code ec;
        if (assets.getTexture(AssetManager::assetName(file)) || std::filesystem::exists(assetsDir / file, ec))
            continue;
        lines.push_back(std::string(file) + ": no such file");
    }
    return lines;
}

}  // namespace bw
