// Every enemy kind is known by its outline alone: drawn from the baked game library in the first frame
// of its standing loop, with the colour removed, no two enemy movies cover nearly the same shape.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "bake/baked_library.h"
#include "data/enemy_table.h"

namespace bw::bake::test {
namespace {

using nlohmann::json;

// Canvas in points, one pixel a point; the movie's origin (the feet) sits at (kOriginX, kOriginY).
constexpr int kSize = 480;
constexpr double kOriginX = 240, kOriginY = 360;
// Two outlines that overlap this much or more are taken for one another.
constexpr double kMaxOverlap = 0.8;

// A filled outline: the pixels at least half covered. Soft things (ground shadows) fall away.
struct Mask {
    std::vector<bool> on = std::vector<bool>(kSize * kSize);
    int bottom = -1;
    double centreX = 0;
    long count = 0;
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < kSize && y < kSize && on[y * kSize + x]; }
};

Mask outline(const BakedLibrary& lib, const json& movie) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, kOriginX, kOriginY);
    lib.draw(cr, movie, std::max(0, frameOf(movie, "stay")), 1);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    Mask m;
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    double sumX = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const auto alpha = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] >> 24;
            if (alpha < 128) continue;
            m.on[y * kSize + x] = true;
            m.bottom = y;
            sumX += x;
            ++m.count;
        }
    m.centreX = m.count ? sumX / double(m.count) : 0;
    cairo_surface_destroy(s);
    return m;
}

// Intersection over union, with the feet (lowest rows) and the centres of mass side by side.
double overlap(const Mask& a, const Mask& b) {
    const int dx = int(std::lround(a.centreX - b.centreX)), dy = a.bottom - b.bottom;
    long both = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (a.on[y * kSize + x] && b.at(x - dx, y - dy)) ++both;
    return double(both) / double(a.count + b.count - both);
}

TEST(EnemyOutlines, NoTwoEnemyKindsShareAnOutline) {
    const char* dir = std::getenv("BRASSWICK_ASSETS");
    const BakedLibrary lib((std::filesystem::path(dir ? dir : "") / "gameAssets.zip").string());
    std::set<std::string> clips;
    for (const EnemyRow& row : allEnemyRows())
        for (std::string_view c : row.clip) clips.emplace(c);
    std::vector<std::pair<std::string, Mask>> masks;
    for (const std::string& clip : clips) {
        const json* movie = findMovie(lib.library(), clip);
        ASSERT_NE(movie, nullptr) << clip;
        masks.emplace_back(clip, outline(lib, *movie));
        EXPECT_GT(masks.back().second.count, 500) << clip << " draws next to nothing";
    }
    for (std::size_t i = 0; i < masks.size(); ++i)
        for (std::size_t j = i + 1; j < masks.size(); ++j)
            EXPECT_LT(overlap(masks[i].second, masks[j].second), kMaxOverlap)
                << masks[i].first << " and " << masks[j].first << " have one outline";
}

}  // namespace
}  // namespace bw::bake::test
