/*
 * Pins how toothPhase turns a phase, the remaining hit points and their maximum into the next
 * phase, first with whole percentages in a table, then with raw numbers at the exact boundary.
 */
#include <gtest/gtest.h>

#include "actors/bosses/big_dude.h"

namespace bw {
namespace {

struct TeethCase {
    const char* what;
    int statusHp;
    int hpPercent;
    int expected;
};

TEST(BigDudeTeeth, EachHitAppliesEveryThresholdItCrossesInOrder) {
    constexpr int kHpMax = 30000;
    const TeethCase cases[] = {
        {"just above the first threshold", 1, 85, 1},
        {"first tooth", 1, 84, 2},
        {"from 90 % to 4 % in one hit: all seven", 1, 4, 8},
        {"three thresholds in one hit", 1, 50, 4},
        {"a phase is only left from the phase before it", 3, 69, 3},
        {"below 5 % from any phase", 5, 4, 8},
        {"the last phase stays", 8, 1, 8},
    };
    // Dividing before multiplying loses nothing here because 30000 / 100 is a whole 300: 84 %
    // gives 25200 hit points.
    for (const TeethCase& c : cases)
        EXPECT_EQ(toothPhase(c.statusHp, kHpMax / 100 * c.hpPercent, kHpMax), c.expected) << c.what;
}

TEST(BigDudeTeeth, ThresholdsAreStrictlyBelowTheirShare) {
    // 85 % of 1000 is 850: 850 keeps the first tooth, 849 loses it.
    EXPECT_EQ(toothPhase(1, 850, 1000), 1);
    EXPECT_EQ(toothPhase(1, 849, 1000), 2);
}

}  // namespace
}  // namespace bw
