// The geometry of the run's hit tests: the strict point test, the blast's circle against a box (which
// counts only the box's outline reach) and the inclusive box overlap of the run back.
#include <gtest/gtest.h>

#include "run/hit_tests.h"

namespace bw {
namespace {

TEST(HitTests, APointOnABoxEdgeIsNoHit) {
    Rect box{10, 20, 30, 40};
    EXPECT_TRUE(HitTests::HitTest(box, 11, 21));
    EXPECT_FALSE(HitTests::HitTest(box, 10, 30));
    EXPECT_FALSE(HitTests::HitTest(box, 40, 30));
    EXPECT_FALSE(HitTests::HitTest(box, 20, 60));
}

struct CircleCase {
    float x, y, r;
    bool touches;
    const char* what;
};

TEST(HitTests, ABlastReachesABoxByItsOutline) {
    // A 300 by 300 box from (0, 0).
    const CircleCase cases[] = {
        {150, 150, 90, false, "centre 150 inside every side, shotgun radius"},
        {100, 150, 110, true, "centre 100 from the left side, chicken radius"},
        {100, 150, 90, false, "centre 100 from the left side, shotgun radius"},
        {-90, 150, 90, true, "exactly 90 left of the box"},
        {-63.6f, -63.6f, 90, true, "just under 90 from the top-left corner"},
        {-70, -70, 90, false, "99 from the top-left corner"},
        {150, 390, 90, true, "exactly 90 below"},
        {390.1f, 150, 90, false, "just over 90 to the right"},
    };
    for (const CircleCase& c : cases)
        EXPECT_EQ(HitTests::CircleIntersectRect(0, 0, 300, 300, c.x, c.y, c.r), c.touches) << c.what;
}

TEST(HitTests, TouchingBoxesOverlap) {
    Rect a{0, 0, 10, 10};
    EXPECT_TRUE(HitTests::HitTestHero(a, {10, 0, 5, 5}));
    EXPECT_TRUE(HitTests::HitTestHero(a, {-5, 10, 5, 5}));
    EXPECT_FALSE(HitTests::HitTestHero(a, {10.5f, 0, 5, 5}));
    EXPECT_FALSE(HitTests::HitTestHero(a, {0, -6, 5, 5}));
}

}  // namespace
}  // namespace bw
