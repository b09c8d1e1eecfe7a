#include "app/asset_folder.h"

#include <filesystem>

#include "host/sdl_runtime.h"

namespace bw {

// Finds the assets folder by looking for the game library in two places relative to the program.
std::string findAssetFolder() {
    namespace fs = std::filesystem;
    const std::string base = host::programFolder();
    for (const fs::path& candidate :
         {fs::path(base) / "assets", fs::path(base) / "../share/brasswick/assets"}) {
        // With an error code, a failed check counts as not found instead of throwing.
        std::error_code ec;
        if (fs::exists(candidate / "gameAssets.zip", ec)) return fs::weakly_canonical(candidate, ec).string();
    }
    return {};
}

}  // namespace bw
