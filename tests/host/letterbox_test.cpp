#include "host/sdl_window.h"

#include <gtest/gtest.h>

namespace bw::host {

TEST(Letterbox, KeepsTheStageShapeAndClampsItToTheSupportedRange) {
    struct Case {
        int w, h;
        double aspect;
        Letterbox want;
    };
    const Case cases[] = {
        {1920, 1080, 1920.0 / 1080, {0, 0, 1920, 1080}},  // the stage fills a window of its own shape
        {1920, 1200, 1137.0 / 640, {0, 59, 1920, 1081}},  // a resized window: bars above and below
        {1000, 1000, 4.0 / 3, {0, 125, 1000, 750}},
        {3000, 1000, 3.0, {250, 0, 2500, 1000}},  // wider than 2.5:1: bars at the sides
        {1000, 1000, 1.0, {0, 125, 1000, 750}},   // taller than 4:3
    };
    for (const Case& c : cases) {
        Letterbox b = letterbox(c.w, c.h, c.aspect);
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.aspect);
        EXPECT_EQ(b.x, c.want.x);
        EXPECT_EQ(b.y, c.want.y);
        EXPECT_EQ(b.width, c.want.width);
        EXPECT_EQ(b.height, c.want.height);
    }
}

}  // namespace bw::host
