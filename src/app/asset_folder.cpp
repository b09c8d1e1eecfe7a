#include "app/asset_folder.h"

#include <SDL.h>

#include <filesystem>

namespace bw {

std::string findAssetFolder() {
    namespace fs = std::filesystem;
    std::string base;
    if (char* path = SDL_GetBasePath()) {
        base = path;
        SDL_free(path);
    }
    for (const fs::path& candidate : {fs::path(base) / "assets", fs::path(base) / "../share/brasswick/assets"}) {
        std::error_code ec;
        if (fs::exists(candidate / "gameAssets.zip", ec)) return fs::weakly_canonical(candidate, ec).string();
    }
    return {};
}

}  // namespace bw
