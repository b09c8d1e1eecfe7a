/*
 * Steps a Tweener by hand, 1/60 second at a time, and checks where its tweens leave their targets
 * and which callbacks have run. Time stands still between calls to `advance`, so a test can move
 * an object, kill, pause or drop an owner at a known moment. Many callbacks append a word to the
 * fixture's log, and comparing that one string checks what ran, in what order, and what stayed
 * silent.
 */
#include "engine/tweener.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/display_object.h"

namespace bw {
namespace {

constexpr double kFrame = 1.0 / 60;

// Rounds to the nearest whole step: a quotient such as 0.25 / kFrame may fall just short of 15,
// and a plain cast would then lose a step.
void run(Tweener& tweener, double seconds) {
    for (int i = 0, n = int(std::lround(seconds / kFrame)); i < n; ++i) tweener.advance(kFrame);
}

struct TweenerTest : testing::Test {
    Tweener tweener;
    DisplayPtr hero = std::make_shared<DisplayObject>();
    std::string log;
    // A callback that notes `what` when it runs.
    std::function<void()> note(std::string what) {
        // `what` is copied into the callback and outlives this call; `this` is a bare pointer, so
        // the callback may run only while the fixture lives.
        return [this, what] { log += what + ";"; };
    }
};

TEST_F(TweenerTest, PropertiesFollowTheEaseAndStartWhereTheTargetIsAfterTheDelay) {
    struct Case {
        const char* name;
        TweenProp prop;
        Ease ease;
        double delay;
        float endValue;
        double at;  // seconds after creation
        float expected;
    };
    // A new object starts at 0 for positions and 1 for scale and alpha. Quadratic out at half time
    // gives 1 - 0.5 * 0.5 = 0.75, hence 75 of 100. Back out at half time is 1 + 0.25 * (1.70158 -
    // 2.70158 * 0.5) = 1.0876975, above its end value.
    const Case cases[] = {
        {"linear quarter", TweenProp::X, Ease::Linear, 0, 100, 0.25, 25},
        {"default ease is quadratic out", TweenProp::Y, kDefaultEase, 0, 100, 0.5, 75},
        {"scale sets both axes", TweenProp::Scale, Ease::Linear, 0, 3, 0.5, 2},
        {"waits for its delay", TweenProp::Alpha, Ease::Linear, 0.5, 0, 0.5, 1},
        {"delay then halfway", TweenProp::Alpha, Ease::Linear, 0.5, 0, 1.0, 0.5},
        {"ends exactly", TweenProp::Brightness, Ease::BackOut, 0, 0.4f, 1.0, 0.4f},
        {"overshoots on the way", TweenProp::SkewX, Ease::BackOut, 0, 1, 0.5, 1.0876975f},
        {"turns in radians", TweenProp::Rotation, Ease::Linear, 0, 1.5f, 0.5, 0.75f},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto o = std::make_shared<DisplayObject>();
        int completions = 0;
        tweener.to(o, 1, {.to = {{c.prop, c.endValue}}, .ease = c.ease, .delay = c.delay, .onComplete = [&] {
                              ++completions;
                          }});
        // Indexed by the enum's number, so the list must keep the order of TweenProp. The fifth
        // entry stands for Scale and reads scaleX alone, hence the separate check of scaleY below.
        auto value = [&] {
            float values[] = {o->x,          o->y,     o->scaleX,     o->scaleY, o->scaleX,
                              o->rotation(), o->alpha, o->brightness, o->skewX,  o->skewY};
            return values[int(c.prop)];
        };
        run(tweener, c.at);
        EXPECT_NEAR(value(), c.expected, 1e-4);
        if (c.prop == TweenProp::Scale) {
            EXPECT_NEAR(o->scaleY, c.expected, 1e-4);
        }
        EXPECT_EQ(completions, c.at >= 1 + c.delay ? 1 : 0);
        run(tweener, 1 + c.delay);
        EXPECT_EQ(completions, 1);
        // Compared exactly: the last step has to write the given end value, not a sum that lands
        // near it.
        EXPECT_EQ(value(), c.endValue);
    }
    EXPECT_EQ(tweener.size(), 0u);

    // Start values are read when the delay ends, not when the tween is made.
    tweener.to(hero, 1, {.to = {{TweenProp::X, 100}}, .ease = Ease::Linear, .delay = 0.5});
    run(tweener, 0.25);
    // Moved in the middle of the delay. The tween starts from 60 and is half done at the check, 60
    // + 40 / 2 = 80; a start value read at creation would give 50.
    hero->x = 60;
    run(tweener, 0.75);
    EXPECT_NEAR(hero->x, 80, 1e-3);
}

TEST_F(TweenerTest, ZeroSecondsSetsTheEndAtTheNextStep) {
    tweener.to(hero, 0, {.to = {{TweenProp::Y, 40}}, .onComplete = note("done")});
    tweener.advance(kFrame);
    EXPECT_EQ(hero->y, 40);
    EXPECT_EQ(log, "done;");
}

TEST_F(TweenerTest, ALaterTweenTakesOverTheSharedProperties) {
    auto first = tweener.to(hero, 1,
                            {.to = {{TweenProp::X, 100}, {TweenProp::Y, 100}},
                             .ease = Ease::Linear,
                             .onComplete = note("first")});
    // Made now, it takes over x only when it starts half a second later.
    tweener.to(hero, 1,
               {.to = {{TweenProp::X, 0}}, .ease = Ease::Linear, .delay = 0.5, .onComplete = note("second")});
    run(tweener, 0.5);
    EXPECT_NEAR(hero->x, 50, 1e-3);
    // The second tween reads its start from what the first one left, 50, and a quarter of the way
    // to 0 is 37.5.
    run(tweener, 0.25);
    EXPECT_NEAR(hero->x, 37.5, 1e-3);  // the second tween, from 50 toward 0
    EXPECT_NEAR(hero->y, 75, 1e-3);    // the first one still moves y
    // One second in, the first tween has lost x but kept y, so it still finishes normally and
    // reports its completion.
    run(tweener, 0.25);
    EXPECT_EQ(log, "first;");
    EXPECT_FALSE(tweener.isActive(first));
    run(tweener, 0.5);
    EXPECT_EQ(hero->x, 0);
    EXPECT_EQ(log, "first;second;");

    // A tween left with none of its properties ends without its completion.
    log.clear();
    auto lonely = tweener.to(hero, 1, {.to = {{TweenProp::Scale, 2}}, .onComplete = note("lonely")});
    run(tweener, 0.5);
    tweener.to(hero, 0.5,
               {.to = {{TweenProp::ScaleX, 1}, {TweenProp::ScaleY, 1}}, .onComplete = note("over")});
    tweener.to(hero, 0.5, {.onUpdate = [] {}});  // animates nothing, so it takes nothing
    // One step is enough, since the takeover happens when the later tween starts, not when it
    // ends.
    run(tweener, kFrame);
    EXPECT_FALSE(tweener.isActive(lonely));
    run(tweener, 1);
    EXPECT_EQ(log, "over;");
}

TEST_F(TweenerTest, KillTweensOfEndsOneObjectsTweensSilently) {
    auto other = std::make_shared<DisplayObject>();
    tweener.to(hero, 1, {.to = {{TweenProp::X, 100}}, .onComplete = note("hero")});
    // This tween moves no property of hero; having hero as its owner is enough for killTweensOf to
    // end it.
    tweener.tweenValue(hero, 0, 1, 1, Ease::Linear, [this](float) { log += "value;"; });
    tweener.to(other, 1, {.to = {{TweenProp::X, 100}}, .onComplete = note("other")});
    run(tweener, 0.5);
    float x = hero->x;
    log.clear();
    tweener.killTweensOf(hero.get());
    run(tweener, 1);
    EXPECT_EQ(hero->x, x);
    EXPECT_EQ(other->x, 100);
    EXPECT_EQ(log, "other;");
}

TEST_F(TweenerTest, KillDelayedCallsToCancelsOneFunctionOptionallyOfOneOwner) {
    auto other = std::make_shared<DisplayObject>();
    tweener.delayedCall(1, note("heroRun"), hero, "run");
    tweener.delayedCall(1, note("otherRun"), other, "run");
    tweener.delayedCall(1, note("heroStay"), hero, "stay");
    tweener.delayedCall(1, note("untagged"), hero);
    // Name and owner must both match: otherRun has the name but another owner, heroStay the owner
    // but another name.
    tweener.killDelayedCallsTo("run", hero);
    tweener.killDelayedCallsTo("");  // untagged calls are not one function
    run(tweener, 1);
    EXPECT_EQ(log, "otherRun;heroStay;untagged;");

    log.clear();
    tweener.delayedCall(1, note("heroRun"), hero, "run");
    tweener.delayedCall(1, note("otherRun"), other, "run");
    tweener.killDelayedCallsTo("run");
    run(tweener, 1);
    EXPECT_EQ(log, "");
    EXPECT_EQ(tweener.size(), 0u);
}

TEST_F(TweenerTest, PauseHoldsOnlyWhatExistedAndResumeReleasesIt) {
    tweener.to(hero, 1, {.to = {{TweenProp::X, 100}}, .ease = Ease::Linear});
    tweener.delayedCall(0.5, note("old"), hero);
    run(tweener, 0.25);
    tweener.pauseAll();
    auto fresh = std::make_shared<DisplayObject>();
    tweener.to(fresh, 1, {.to = {{TweenProp::X, 100}}, .ease = Ease::Linear});
    tweener.delayedCall(0.5, note("new"), hero);
    run(tweener, 1);
    EXPECT_NEAR(hero->x, 25, 1e-3);
    EXPECT_EQ(fresh->x, 100);
    EXPECT_EQ(log, "new;");
    tweener.resumeAll();
    // Held items go on from where they stood: hero gains 25 more, and the old call, with 0.25 of
    // its 0.5 seconds left at the pause, now comes due.
    run(tweener, 0.25);
    EXPECT_NEAR(hero->x, 50, 1e-3);
    EXPECT_EQ(log, "new;old;");
}

TEST_F(TweenerTest, GoneOwnersAndTargetsEndTheirCallsAndTweensSilently) {
    auto owner = std::make_shared<int>(0);
    auto target = std::make_shared<DisplayObject>();
    tweener.delayedCall(0.5, note("call"), owner);
    // An empty owner counts as one that is gone, so this call never runs.
    tweener.delayedCall(0.5, note("ownerless"), {});
    tweener.tweenValue(
        owner, 0, 1, 1, Ease::Linear, [this](float) { log += "value;"; }, note("valueDone"));
    tweener.to(target, 1,
               {.to = {{TweenProp::X, 100}}, .onUpdate = note("update"), .onComplete = note("done")});
    // These are the last strong references here; the test passes only if the tweener does not keep
    // the objects alive itself.
    owner.reset();
    target.reset();
    run(tweener, 2);
    EXPECT_EQ(log, "");
    EXPECT_EQ(tweener.size(), 0u);
}

TEST_F(TweenerTest, CallbacksMayEndOrStartTweensWhileTheClockAdvances) {
    // A hit test on the last update ends the flight; its completion must not run as well.
    TweenId early = 0, last = 0;
    auto bullet = std::make_shared<DisplayObject>();
    early = tweener.to(hero, 1,
                       {.to = {{TweenProp::X, 100}},
                        .onUpdate =
                            [&] {
                                // `early` is captured by reference and assigned when `to` returns,
                                // before a step can run this. With quadratic out, x is about 9.75
                                // after three steps and 12.9 after four, so the flight ends there.
                                if (hero->x > 10) tweener.kill(early);
                            },
                        .onComplete = note("never")});
    last = tweener.to(bullet, 1,
                      {.to = {{TweenProp::X, 100}},
                       .onUpdate =
                           [&] {
                               if (bullet->x == 100) tweener.kill(last);
                           },
                       .onComplete = note("twice")});
    // A chain: each step starts the next from its completion.
    auto other = std::make_shared<DisplayObject>();
    // Order decides what survives: the kill inside the completion ends the tween toward 0 made
    // before it, while the one toward 20, made after it, runs on.
    tweener.to(
        other, 0.5,
        {.to = {{TweenProp::Y, 10}}, .ease = Ease::Linear, .onComplete = [&] {
             tweener.to(other, 0.5,
                        {.to = {{TweenProp::Y, 0}}, .ease = Ease::Linear, .onComplete = note("back")});
             tweener.killTweensOf(other.get());  // the finished tween is already gone; this ends the new one
             tweener.to(other, 0.5,
                        {.to = {{TweenProp::Y, 20}}, .ease = Ease::Linear, .onComplete = note("up")});
         }});
    run(tweener, 2);
    EXPECT_GT(hero->x, 10);
    EXPECT_LT(hero->x, 50);
    EXPECT_EQ(other->y, 20);
    EXPECT_EQ(log, "up;");
}

TEST_F(TweenerTest, KillAllInsideACallbackEndsEverythingAlsoWhatTheEndingStarts) {
    // Letting go of this callback's capture starts a new call; the kill must take that one too.
    struct StartsOnRelease {
        Tweener* tweener;
        std::shared_ptr<void> owner;
        std::string* log;
        ~StartsOnRelease() {
            if (tweener)
                tweener->delayedCall(
                    0, [l = log] { *l += "reborn;"; }, owner);
        }
    };
    auto guard = std::make_shared<StartsOnRelease>(&tweener, hero, &log);
    tweener.to(hero, 1, {.to = {{TweenProp::X, 100}}, .onComplete = [guard] {}});
    // The completion's capture is now the one holder, so the destructor runs at the moment the
    // tweener drops that callback.
    guard.reset();
    tweener.delayedCall(
        0.5,
        [&] {
            log += "kill;";
            tweener.killAll();
        },
        hero);
    // Due in the same step as the killing call but made after it, so it must be dropped while that
    // step is still going on.
    tweener.delayedCall(0.5, note("sameFrame"), hero);
    tweener.to(hero, 0.5, {.to = {{TweenProp::Y, 100}}, .delay = 0.75, .onUpdate = note("update")});
    run(tweener, 2);
    EXPECT_EQ(log, "kill;");
    EXPECT_EQ(tweener.size(), 0u);
    EXPECT_LT(hero->x, 100);
}

TEST_F(TweenerTest, CurvePassesItsPointsAndOrientTurnsAlongIt) {
    hero->x = 0;
    hero->y = 0;
    std::vector<float> headings;
    float nearVia = 1e9;
    tweener.to(hero, 1,
               {.ease = Ease::Linear,
                .curve = {{100, -100}, {200, 0}},
                .orient = [&](float degrees) { headings.push_back(degrees); },
                .onUpdate = [&] { nearVia = std::min(nearVia, std::hypot(hero->x - 100, hero->y + 100)); },
                .onComplete = note("landed")});
    run(tweener, 1);
    EXPECT_EQ(log, "landed;");
    EXPECT_FLOAT_EQ(hero->x, 200);
    EXPECT_NEAR(hero->y, 0, 1e-3);
    EXPECT_LT(nearVia, 2);
    ASSERT_EQ(headings.size(), 60u);
    // With y growing downward, the straight line from the start to the first point has a heading
    // of -45, so the curve must leave more steeply than that.
    EXPECT_LT(headings.front(), -45);  // climbing
    EXPECT_GT(headings.back(), 45);    // falling
    for (std::size_t i = 1; i < headings.size(); ++i) ASSERT_GT(headings[i], headings[i - 1]);
    EXPECT_EQ(hero->rotation(), 0);  // orient writes only through the callback
}

}  // namespace
}  // namespace bw
