/*
 * Opens the baked game library and turns one frame of an enemy movie into a grid of covered
 * pixels, so that tests can compare figures without handling cairo themselves.
 */
#include "bake/enemy_figures.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "data/enemy_table.h"

namespace bw::bake::test {

BakedLibrary gameLibrary() {
    const char* dir = std::getenv("BRASSWICK_ASSETS");
    // With the variable unset, the archive is looked for in the working directory.
    return BakedLibrary((std::filesystem::path(dir ? dir : "") / "gameAssets.zip").string());
}

std::set<std::string> enemyClips() {
    std::set<std::string> clips;
    for (const EnemyRow& row : allEnemyRows())
        for (std::string_view c : row.clip) clips.emplace(c);
    return clips;
}

// A movie without the label gives -1, which becomes frame 0.
int standingFrame(const nlohmann::json& movie) { return std::max(0, frameOf(movie, "stay")); }

std::vector<bool> coveredPixels(const BakedLibrary& lib, const nlohmann::json& movie, int frame) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kFigureSize, kFigureSize);
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, kFigureOriginX, kFigureOriginY);
    lib.draw(cr, movie, frame, 1);
    cairo_destroy(cr);
    // Pending drawing must reach the memory before it is read directly; the alpha is then each
    // 32-bit pixel's top byte, and 128 of 255 is the least that counts.
    cairo_surface_flush(s);
    std::vector<bool> on(kFigureSize * kFigureSize);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < kFigureSize; ++y)
        for (int x = 0; x < kFigureSize; ++x)
            on[y * kFigureSize + x] =
                (reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] >> 24) >= 128;
    cairo_surface_destroy(s);
    return on;
}

}  // namespace bw::bake::test
