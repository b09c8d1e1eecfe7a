// The shop's dragged lists: the drag stops at the bounds, and a quick swipe glides the net swipe
// distance once more, cut short at the bounds.
#include <gtest/gtest.h>

#include "engine/image.h"
#include "screens/drag_list.h"
#include "screens/task_text.h"

namespace bw {
namespace {

struct DragFixture : ::testing::Test {
    Tweener tweens;
    int frame = 0;
    std::shared_ptr<Quad> list = std::make_shared<Quad>(10, 10);
    DragList drag{165, 640, [this] { return frame; }, tweens};

    // A swipe from `fromY` to `toY` over `frames` frames, the list standing at `startY`.
    void swipe(float startY, float fromY, float toY, int frames) {
        list->y = startY;
        drag.attach(list);
        drag.began(fromY);
        frame += frames;
        drag.ended(toY);
    }
    void settle() {
        for (int i = 0; i < 600; ++i) tweens.advance(1.0 / 60);
    }
};

TEST_F(DragFixture, QuickSwipesGlideAndStopShortOfTheBounds) {
    struct Case {
        float startY, fromY, toY;
        int frames;
        float glidesTo;
    };
    for (const Case& c : {Case{400, 500, 400, 12, 300},  // up 100: glides 100 more
                          Case{200, 500, 400, 12, 166},  // 200 - 165.25 = 34.75, cut to 34
                          Case{600, 300, 400, 12, 640},  // down: stops at the bottom bound
                          Case{400, 500, 400, 60, 400},  // 60 frames or more: no glide
                          Case{400, 400, 400, 5, 400}}) {
        swipe(c.startY, c.fromY, c.toY, c.frames);
        settle();
        EXPECT_FLOAT_EQ(list->y, c.glidesTo) << c.startY << " " << c.fromY << "->" << c.toY;
    }
}

TEST_F(DragFixture, GlideLastsATenthOfASecondPerFrameAndANewTouchStopsIt) {
    swipe(400, 500, 400, 12);
    for (int i = 0; i < 36; ++i) tweens.advance(1.0 / 60);  // 0.6 s of 1.2 s
    const float midway = list->y;
    EXPECT_LT(midway, 400);
    EXPECT_GT(midway, 300);
    drag.began(300);
    settle();
    EXPECT_FLOAT_EQ(list->y, midway);
}

TEST_F(DragFixture, DraggingStopsAtBothBoundsAndIsRemembered) {
    list->y = 200;
    drag.attach(list);
    drag.began(300);
    drag.moved(100);
    EXPECT_FLOAT_EQ(list->y, 165);
    EXPECT_TRUE(drag.dragged());
    drag.moved(900);
    EXPECT_FLOAT_EQ(list->y, 640);
    drag.ended(900);
    EXPECT_FALSE(drag.dragged());
}

TEST(SaloonTexts, TimeCode) {
    EXPECT_EQ(secondsToTimecode(5399), "1:29:59");
    EXPECT_EQ(secondsToTimecode(59), "0:00:59");
    EXPECT_EQ(secondsToTimecode(86400), "24:00:00");
}

}  // namespace
}  // namespace bw
