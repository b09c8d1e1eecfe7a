/*
 * Runs fitStage over a table of screen sizes and platforms and checks the whole StageFit: on
 * screens of 3:2 or wider the stage is 640 high and its width grows, on squarer ones it is 960
 * wide and its height grows.
 */
#include "shell/stage_fit.h"

#include <gtest/gtest.h>

namespace bw {

TEST(StageFit, FitsEveryAspectAsTheStageRulesSay) {
    struct Case {
        int w, h;
        platform::Kind kind;
        int stageW, stageH;
        double mX, movedY, iphoneX;
    };
    // 1920x1080 has a scale of 1080 / 640 = 1.6875: the width is 1137.78, cut to 1137, and mX is
    // (1137.78 - 960) / 2 = 88.89.
    const Case cases[] = {
        {960, 640, platform::Kind::Android, 960, 640, 0, 0, 0},  // exactly 3:2: the second branch
        {1920, 1080, platform::Kind::Android, 1137, 640, 88.888, 0,
         0},  // the width drops its fraction, mX keeps it
        {1024, 768, platform::Kind::Android, 960, 720, 0, 80, 0},
        {1280, 640, platform::Kind::Android, 1280, 640, 160, 0, 0},
        {2436, 1125, platform::Kind::Ios, 1385, 640, 212.906, 0, 45},
        {2436, 1125, platform::Kind::Android, 1385, 640, 212.906, 0, 0},  // the inset is for iOS only
        {2688, 1242, platform::Kind::Ios, 1385, 640, 212.560, 0, 45},
        {2048, 1536, platform::Kind::Ios, 960, 720, 0, 80, 0},
    };
    for (const Case& c : cases) {
        StageFit f = fitStage(c.w, c.h, c.kind);
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        EXPECT_EQ(f.width, c.stageW);
        EXPECT_EQ(f.height, c.stageH);
        EXPECT_NEAR(f.mX, c.mX, 0.01);
        EXPECT_NEAR(f.movedY, c.movedY, 0.01);
        EXPECT_EQ(f.iphoneX, c.iphoneX);
    }
}

}  // namespace bw
