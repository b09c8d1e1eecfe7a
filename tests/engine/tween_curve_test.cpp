/*
 * Samples a curve laid through a list of points and checks its position and heading for progress
 * from 0 to 1, including lists with repeated points.
 */
#include "engine/tween_curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace bw {

TEST(TweenCurve, PassesEveryPointInOrderAndEndsExactly) {
    // A loot hop: three bounces, each lower, then a slide.
    const float a = 220;
    std::vector<Point> points{{0, 0},        {a / 2, -a / 1.6f},    {a, 0},         {1.25f * a, -a / 6},
                              {1.5f * a, 0}, {1.625f * a, -a / 12}, {1.75f * a, 0}, {2.5f * a, 0}};
    TweenCurve curve(points);
    // Starting at -1 makes the assertion below catch a missed point as well as a wrong order,
    // since a point never reached leaves first at -1.
    int previous = -1;
    const int steps = 20000;
    for (auto& p : points) {
        int first = -1;
        for (int i = 0; i <= steps && first < 0; ++i) {
            Point q = curve.at(double(i) / steps);
            if (std::hypot(q.x - p.x, q.y - p.y) < 0.2) first = i;
        }
        ASSERT_GT(first, previous) << "point (" << p.x << ", " << p.y << ") missed or out of order";
        previous = first;
    }
    EXPECT_FLOAT_EQ(curve.at(0).x, 0);
    EXPECT_FLOAT_EQ(curve.at(1).x, 2.5f * a);
    EXPECT_NEAR(curve.at(1).y, 0, 1e-3);
}

// Headings are in degrees. A parabola through these points starts with slope 2, whose angle is
// 63.43, where a straight line to the top would give 45.
TEST(TweenCurve, HeadingFollowsAnArc) {
    TweenCurve arc({{0, 0}, {100, -100}, {200, 0}});
    Point mid = arc.at(0.5);
    EXPECT_NEAR(mid.x, 100, 1e-3);
    EXPECT_NEAR(mid.y, -100, 1e-3);
    // Up and right at the start, level at the top, down and right at the end (y points down).
    EXPECT_NEAR(*arc.heading(0), -63.43, 0.01);
    EXPECT_NEAR(*arc.heading(0.5), 0, 1e-3);
    EXPECT_NEAR(*arc.heading(1), 63.43, 0.01);
}

TEST(TweenCurve, RepeatedPointsCountOnceAndOnePointHasNoHeading) {
    TweenCurve line({{0, 0}, {0, 0}, {10, 0}});
    EXPECT_NEAR(line.at(0.5).x, 5, 1e-4);
    EXPECT_NEAR(*line.heading(0.5), 0, 1e-4);
    // Both points collapse into one, so there is no direction to report: the heading comes back
    // empty and must be tested before it is dereferenced.
    TweenCurve still({{3, 4}, {3, 4}});
    EXPECT_EQ(still.at(0.7).x, 3);
    EXPECT_EQ(still.at(0.7).y, 4);
    EXPECT_FALSE(still.heading(0.7));
}

}  // namespace bw
