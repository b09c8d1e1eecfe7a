// Every enemy kind is known by its outline alone: drawn from the baked game library in the first frame
// of its standing loop, with the colour removed, no two enemy movies cover nearly the same shape.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "bake/enemy_figures.h"

namespace bw::bake::test {
namespace {

using nlohmann::json;

constexpr int kSize = kFigureSize;
// Two outlines that overlap this much or more are taken for one another.
constexpr double kMaxOverlap = 0.8;

// A filled outline: the pixels at least half covered.
struct Mask {
    std::vector<bool> on;
    int bottom = -1;
    double centreX = 0;
    long count = 0;
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < kSize && y < kSize && on[y * kSize + x]; }
};

Mask outline(const BakedLibrary& lib, const json& movie) {
    Mask m{coveredPixels(lib, movie, standingFrame(movie))};
    double sumX = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            if (!m.on[y * kSize + x]) continue;
            m.bottom = y;
            sumX += x;
            ++m.count;
        }
    m.centreX = m.count ? sumX / double(m.count) : 0;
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
    const BakedLibrary lib = gameLibrary();
    std::vector<std::pair<std::string, Mask>> masks;
    for (const std::string& clip : enemyClips()) {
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
