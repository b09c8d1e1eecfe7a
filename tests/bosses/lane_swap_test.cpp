// Where Ms Hostess and Voodoo walk after an attack: always into the other half of the road.
#include <gtest/gtest.h>

#include "actors/bosses/lane_swap_boss.h"

namespace bw {
namespace {

// A road from y 300 to 601: its middle line lies at 450.5, each half is 150.5 high, and the walk's
// end lies 20 below the half it aims at.
constexpr int kTop = 300, kBottom = 601;

TEST(LaneSwap, WalksIntoTheOtherHalfOfTheRoad) {
    struct Case {
        float y;
        double draw;
        int expected;
    };
    const Case cases[] = {
        {600, 0.0, 320},     // from the lower half to the top of the upper half
        {451, 0.999, 470},   // just below the middle line: to the foot of the upper half
        {450.5f, 0.0, 470},  // on the middle line: the lower half
        {300, 0.0, 470},     // from the top of the road
        {300, 0.999, 620},   // the far end of the lower half
    };
    for (const auto& c : cases)
        EXPECT_EQ(LaneSwapBoss::otherHalfY(c.y, kTop, kBottom, c.draw), c.expected) << "from y " << c.y;
}

}  // namespace
}  // namespace bw
