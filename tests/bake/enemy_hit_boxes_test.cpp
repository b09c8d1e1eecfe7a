// Every enemy is shot at where it is drawn: in the first frame of its standing loop, drawn from the baked
// game library, its "hit" box holds most of the figure with little air around it, and its "hit_head"
// box sits on the upper part of the figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "bake/enemy_figures.h"

namespace bw::bake::test {
namespace {

using nlohmann::json;

// A shot lands on the figure: the two boxes together hold at least this share of its pixels, the body's
// box is at least this much figure (a rider on a rocket leaves a lot of it empty), and no side of either
// box stands further than this many points off the figure it holds.
constexpr double kMinHeld = 0.75, kMinFilled = 0.3, kMaxAir = 8;
// The head's box: its middle in this upper share of the figure's height, and at least this much of it
// figure.
constexpr double kHeadUpper = 0.65, kMinHeadFilled = 0.45;

// The figure's pixels at least half covered, in points of the movie (the pixel's middle).
struct Figure {
    std::vector<std::pair<double, double>> pixels;
    Box extent{1e9, 1e9, -1e9, -1e9};

    // How many of the figure's pixels lie in `a` or `b`.
    long inside(const Box& a, const Box& b) const {
        const auto in = [](const Box& box, double x, double y) {
            return x >= box.x0 && x <= box.x1 && y >= box.y0 && y <= box.y1;
        };
        return std::count_if(pixels.begin(), pixels.end(), [&](const auto& p) {
            return in(a, p.first, p.second) || in(b, p.first, p.second);
        });
    }
    long inside(const Box& b) const { return inside(b, b); }

    // The widest gap between a side of `b` and the figure's pixels inside it.
    double air(const Box& b) const {
        Box e{1e9, 1e9, -1e9, -1e9};
        for (const auto& [x, y] : pixels)
            if (x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1)
                e = {std::min(e.x0, x), std::min(e.y0, y), std::max(e.x1, x), std::max(e.y1, y)};
        return std::max({e.x0 - b.x0, e.y0 - b.y0, b.x1 - e.x1, b.y1 - e.y1}) - 0.5;
    }
};

Figure figure(const BakedLibrary& lib, const json& movie, int frame) {
    const std::vector<bool> on = coveredPixels(lib, movie, frame);
    Figure f;
    for (int y = 0; y < kFigureSize; ++y)
        for (int x = 0; x < kFigureSize; ++x) {
            if (!on[y * kFigureSize + x]) continue;
            const double px = x + 0.5 - kFigureOriginX, py = y + 0.5 - kFigureOriginY;
            f.pixels.emplace_back(px, py);
            f.extent = {std::min(f.extent.x0, px), std::min(f.extent.y0, py), std::max(f.extent.x1, px),
                        std::max(f.extent.y1, py)};
        }
    return f;
}

double area(const Box& b) { return (b.x1 - b.x0) * (b.y1 - b.y0); }

TEST(EnemyHitBoxes, EveryEnemyIsShotWhereItIsDrawn) {
    const BakedLibrary lib = gameLibrary();
    for (const std::string& clip : enemyClips()) {
        SCOPED_TRACE(clip);
        const json* movie = findMovie(lib.library(), clip);
        ASSERT_NE(movie, nullptr);
        const int frame = standingFrame(*movie);
        const Figure fig = figure(lib, *movie, frame);
        ASSERT_FALSE(fig.pixels.empty());
        const auto hit = lib.bounds(*movie, "hit", frame);
        ASSERT_TRUE(hit) << "no hit box";
        const auto head = lib.bounds(*movie, "hit_head", frame);
        ASSERT_TRUE(head) << "no head box";
        const Box& e = fig.extent;
        EXPECT_GE(double(fig.inside(*hit, *head)) / double(fig.pixels.size()), kMinHeld)
            << "the boxes leave much of the figure out";
        EXPECT_GE(double(fig.inside(*hit)) / area(*hit), kMinFilled) << "the body's box is mostly air";
        EXPECT_LE(fig.air(*hit), kMaxAir) << "the body's box stands clear of the figure";
        EXPECT_LE(((head->y0 + head->y1) / 2 - e.y0) / (e.y1 - e.y0), kHeadUpper)
            << "the head's box is not on the upper part of the figure";
        EXPECT_GE(double(fig.inside(*head)) / area(*head), kMinHeadFilled) << "the head's box is mostly air";
        EXPECT_LE(fig.air(*head), kMaxAir) << "the head's box stands clear of the figure";
    }
}

}  // namespace
}  // namespace bw::bake::test
