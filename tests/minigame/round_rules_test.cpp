/*
 * Checks the rules of the bottle round with scripted numbers in place of random ones: the points
 * for a bottle, when something is launched, and what a launch is made of. A rule asks for a draw
 * through a function, and the tests answer from a fixed queue. They check how many draws are taken
 * as well as the results, since a skipped or extra draw would shift the ones after it.
 */
#include <gtest/gtest.h>

#include <deque>

#include "minigame/round_rules.h"

namespace bw::minigame {
namespace {

// Draws handed out in order; the test fails if a rule takes more than it was given.
struct Draws {
    std::deque<double> left;
    Draw fn() {
        // The function holds a pointer to this object, so the Draws must outlive it and stay where
        // it is.
        return [this] {
            EXPECT_FALSE(left.empty()) << "a draw too many";
            // EXPECT does not stop the function, and front() on an empty deque is undefined, hence
            // the early 0.
            if (left.empty()) return 0.0;
            double d = left.front();
            left.pop_front();
            return d;
        };
    }
};

int totalPoints(int bottles) {
    double countLocal = 0;
    int score = 0;
    for (int i = 0; i < bottles; ++i) {
        // Points are read before the step is added, so the first bottle is scored at 0. For 32
        // bottles that gives 16 * 1 + 16 * 2 = 48.
        score += bottlePoints(countLocal);
        countLocal += kCountStep;
    }
    return score;
}

TEST(BarGameRules, PointsFollowTheBottlesShot) {
    struct Case {
        int bottle;  // its place in the round, from 1
        int points;
    } cases[] = {{1, 1},  {16, 1}, {17, 2}, {32, 2},  {33, 3},  {48, 3},  {49, 4}, {64, 4},
                 {65, 5}, {80, 5}, {81, 6}, {107, 6}, {108, 7}, {134, 7}, {135, 8}};
    for (const Case& c : cases) EXPECT_EQ(bottlePoints((c.bottle - 1) * kCountStep), c.points) << c.bottle;
    EXPECT_EQ(totalPoints(10), 10);
    EXPECT_EQ(totalPoints(32), 48);
    EXPECT_EQ(totalPoints(50), 104);
    EXPECT_EQ(totalPoints(100), 360);
}

struct LaunchCase {
    const char* what;
    double countLocal;
    int inAir;
    std::deque<double> draws;
    int launches;
};

TEST(BarGameRules, LaunchCheckFollowsTheRamp) {
    // Some draws sit right at a limit: 0.71 launches and 0.7 does not, so the limit itself fails.
    // In the last row 0.4 fails the top rule, then 0.66 and 0.95 launch one each.
    const LaunchCase cases[] = {
        {"first check: one for the empty air, one by the first rule", 0, 0, {}, 2},
        {"the first rule launches whatever is in the air", 1.5, 7, {}, 1},
        {"the first rule ends at the third bottle: three up, nothing more", 2.25, 3, {}, 0},
        {"early: the top-up counts, so two up leaves no room for the last rule", 3, 2, {}, 1},
        {"early: an empty air gets its top-up and a lucky draw", 3, 0, {0.71}, 2},
        {"early: an unlucky draw", 3, 0, {0.7}, 1},
        {"mid: the third rule, then a second with luck", 20, 3, {0.81, 0.91}, 2},
        {"mid: the third rule only while fewer than four are up", 20, 4, {}, 0},
        {"mid: its failed draw leaves nothing for the last rule", 19.5, 3, {0.8}, 0},
        {"late: the second rule with room for six", 36, 5, {0.66, 0.9}, 1},
        {"late: the second rule fails, the third has no room", 36, 5, {0.65}, 0},
        {"end game: the top rule twice", 66, 7, {0.41, 0.86}, 2},
        {"end game: the top rule fails, the next rules' draws follow", 66, 5, {0.4, 0.66, 0.95}, 2},
    };
    for (const LaunchCase& c : cases) {
        Draws draws{c.draws};
        int inAir = c.inAir, launched = 0;
        // The number in the air is read through a lambda, not passed once, so a launch takes room
        // from the rules after it.
        launchCheck(
            c.countLocal, [&] { return inAir; }, draws.fn(),
            [&] {
                ++inAir;
                ++launched;
            });
        EXPECT_EQ(launched, c.launches) << c.what;
        EXPECT_TRUE(draws.left.empty()) << c.what << ": draws left over";
    }
}

TEST(BarGameRules, RefusedLaunchesLeaveTheAirAsItWas) {
    Draws draws{{}};
    int asked = 0;
    launchCheck(
        0, [] { return 0; }, draws.fn(), [&] { ++asked; });
    EXPECT_EQ(asked, 2);  // both attempts made; neither counted, so nothing more is drawn
}

TEST(BarGameRules, ALaunchPicksItsKindAndFlight) {
    int gems = 0;
    // Bottle: kind, gem chance, bottle number, x, time, peak, spin.
    Draws bottle{{0.5, 0.2, 0.55, 0.5, 0.5, 0.999, 0.25}};
    Launch b = planLaunch(bottle.fn(), gems, 1137);
    EXPECT_EQ(b.type, ObjectType::Bottle);
    EXPECT_EQ(b.symbol, "bottle4_1");
    // 30 units stay free at each side: 0.5 * 1077 + 30 = 568.5, the middle.
    EXPECT_FLOAT_EQ(b.x, 0.5f * (1137 - 60) + 30);
    EXPECT_DOUBLE_EQ(b.seconds, 1.25);
    EXPECT_FLOAT_EQ(b.peakY, 399);
    EXPECT_FLOAT_EQ(b.spin, 2.5f);
    EXPECT_EQ(splintersOf(b.symbol), "splinters_yellow_mc");

    // Animal: the chicken, drawn after the unused bottle number.
    Draws chicken{{0.71, 0.1, 0.3, 0.2, 0.5, 0.5, 0.5, 0.5}};
    Launch c = planLaunch(chicken.fn(), gems, 960);
    EXPECT_EQ(c.symbol, "minigame_chicken_mc");
    EXPECT_TRUE(c.chicken());
    EXPECT_TRUE(chicken.left.empty());

    // Gems: four at most, then no gem draw is taken at all.
    for (int i = 0; i < 4; ++i) {
        // planLaunch raises `gems` through the reference, so the count carries over from one
        // launch to the next.
        Draws gem{{0.9, 0.98, 0.5, 0.5, 0.5, 0.5, 0.5}};
        EXPECT_EQ(planLaunch(gem.fn(), gems, 960).type, ObjectType::Gem);
    }
    EXPECT_EQ(gems, 4);
    Draws after{{0.9, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5}};
    Launch d = planLaunch(after.fn(), gems, 960);
    EXPECT_EQ(d.type, ObjectType::Bomb);
    EXPECT_EQ(d.name, "bomb1");
    EXPECT_TRUE(after.left.empty());
}

}  // namespace
}  // namespace bw::minigame
