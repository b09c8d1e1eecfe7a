// The rules between runs: the daily reward chain, the task roll and the task-progress step.
#include <gtest/gtest.h>

#include <deque>

#include "data/boss_progress.h"
#include "data/capped_count.h"
#include "data/daily_reward.h"
#include "data/task_progress.h"
#include "data/task_roll.h"

namespace bw {
namespace {

// The rules take the current time as an argument in milliseconds, so the tests step through days
// from a fixed start without a real clock.
constexpr std::int64_t kDayMs = 86400 * 1000LL;
constexpr std::int64_t kT0 = 1'700'000'000'000LL;

// Hands out the given numbers in turn.
Draw draws(std::deque<double> values) {
    // The lambda owns its copy of the queue and is mutable so that it can use it up. A test must
    // supply at least as many numbers as the rule draws, since front on an empty deque is
    // undefined.
    return [values]() mutable {
        double v = values.front();
        values.pop_front();
        return v;
    };
}

TEST(DailyReward, ChainContinuesWithinTwoDaysAndRestartsAfter) {
    Tutorial t;
    EXPECT_FALSE(dueDailyReward(t, kT0)) << "no reward before the bar game's introduction";
    t.mini = true;
    t.bonusChain = 2;
    auto first = dueDailyReward(t, kT0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->c, 0) << "the first reward ever is step 0 whatever the chain holds";
    EXPECT_EQ(first->p, 350);

    markDailyRewardTaken(t, *first, kT0);
    // One second short of a full day: nothing is due yet, and the countdown says 1.
    EXPECT_FALSE(dueDailyReward(t, kT0 + kDayMs - 1000));
    EXPECT_EQ(secondsToNextReward(t, kT0 + kDayMs - 1000), 1);

    std::int64_t now = kT0;
    // Each reward is taken a little over a day after the last, within the two-day limit, so the
    // chain climbs from step 0 through 3 and wraps round to 0.
    for (int step : {1, 2, 3, 0, 1}) {
        now += kDayMs + 5000;
        auto row = dueDailyReward(t, now);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->c, step);
        markDailyRewardTaken(t, *row, now);
    }
    // The last step taken was 1. Neither query here marks a reward as taken, so both start from
    // that same state: exactly two days later the chain is broken, one second earlier it goes on
    // to step 2.
    auto late = dueDailyReward(t, now + 2 * kDayMs);
    ASSERT_TRUE(late);
    EXPECT_EQ(late->c, 0) << "two days away restart the chain";
    auto justBefore = dueDailyReward(t, now + 2 * kDayMs - 1000);
    ASSERT_TRUE(justBefore);
    EXPECT_EQ(justBefore->c, 2);
}

// The smallest state in which a task is due: the bar game introduced and a play count of 4, since
// 3 is still too few.
Data giverData() {
    Data d;
    d.countPlay = 4;
    d.tutorial.mini = true;
    return d;
}

TEST(TaskRoll, DueOnlyWithTheGiverAndAfterThePause) {
    Data d = giverData();
    EXPECT_TRUE(taskDue(d, kT0));
    d.countPlay = 3;
    EXPECT_FALSE(taskDue(d, kT0));
    d = giverData();
    d.tutorial.lastTaskDayTime = kT0;
    // The pause is 5400 seconds, or 90 minutes, and its last millisecond counts: a task is due at
    // exactly 5400'000.
    EXPECT_FALSE(taskDue(d, kT0 + 5399'000));
    EXPECT_TRUE(taskDue(d, kT0 + 5400'000));
    // A task already held blocks a new one however long the pause has been.
    d.heroObject.currentTask = Task{};
    EXPECT_FALSE(taskDue(d, kT0 + 9000'000));
}

TEST(TaskRoll, PoolTargetsAndRewardsOfANewPlayer) {
    Data d = giverData();
    // Pool of a new player: kill, kill, headshot, barrel, return, killgun, coins, box, dolores (9).
    struct Case {
        double pick;
        TaskKind kind;
        int num;
    };
    // Each pick times the pool size of 9, rounded down, is the place in the pool: 0.12 gives 1.08
    // and so the second kill entry, 0.99 gives 8.91 and so the last.
    for (const Case& c :
         {Case{0.0, TaskKind::Kill, 30}, Case{0.12, TaskKind::Kill, 110}, Case{0.23, TaskKind::Headshot, 20},
          Case{0.34, TaskKind::Barrel, 14}, Case{0.45, TaskKind::Return, 4},
          Case{0.56, TaskKind::Killgun, 55}, Case{0.67, TaskKind::Coins, 550}, Case{0.78, TaskKind::Box, 20},
          Case{0.99, TaskKind::Dolores, 1}}) {
        // An ordinary roll takes three numbers in a fixed order: the weapon, the place in the
        // pool, and the random part of the reward, where 0.99 yields the full 4.
        Task t = rollTask(d, draws({0.0, c.pick, 0.99}));
        EXPECT_EQ(t.id, c.kind) << c.pick;
        EXPECT_EQ(t.num, c.num) << c.pick;
        EXPECT_EQ(t.reward, 9) << "5 + 0 boss share + 4";
        EXPECT_EQ(t.ingame, c.kind != TaskKind::Dolores);
    }
}

TEST(TaskRoll, KillgunUsesTheDrawnWeaponsPurchases) {
    Data d = giverData();
    d.heroObject.weapon(Weapon::Sniper).ammo = 3;
    // The first number, 0.99, draws the sniper; 0.56 * 9 = 5.04 is still the killgun place in the
    // pool.
    Task t = rollTask(d, draws({0.99, 0.56, 0.0}));
    ASSERT_EQ(t.id, TaskKind::Killgun);
    EXPECT_EQ(t.gun, Weapon::Sniper);
    EXPECT_EQ(t.num, 85);
}

TEST(TaskRoll, SpecialTaskEveryOtherRollOnceTwoBossesFell) {
    Data d = giverData();
    // Two beaten ordinary bosses open the special tasks.
    d.allBoss[7].deathQuan = 1;
    d.allBoss[8].deathQuan = 1;
    d.allBoss[11].deathQuan = 2;  // The Ant was beaten: not offered while others are left
    // A special roll takes a fourth number, which chooses the boss. With 11 already beaten, 0.0
    // gives the first one left, 12.
    Task special = rollTask(d, draws({0.0, 0.0, 0.0, 0.0}));
    EXPECT_EQ(special.id, TaskKind::Special);
    EXPECT_EQ(special.boss, 12);
    EXPECT_FALSE(special.ingame);
    EXPECT_EQ(special.stageRewards, (std::array<int, 3>{14, 18, 25}));  // b = 3

    // Unlike rollTask, defineNewTask stores the result in the hero and notes its kind and time,
    // which the alternation and the pause rely on. The last number, 0.99, picks the final boss in
    // the list.
    defineNewTask(d, draws({0.0, 0.0, 0.0, 0.99}), kT0);
    EXPECT_EQ(d.heroObject.currentTask->boss, 16);
    EXPECT_EQ(d.tutorial.wasTask, TaskKind::Special);
    EXPECT_EQ(d.tutorial.lastTaskDayTime, kT0);
    d.heroObject.currentTask.reset();
    // The stored wasTask is Special, so this roll falls back to the ordinary pool and needs only
    // three numbers.
    Task next = rollTask(d, draws({0.0, 0.0, 0.0}));
    EXPECT_EQ(next.id, TaskKind::Kill) << "no special task right after one";

    for (int id : kSpecialTaskBosses) d.allBoss[static_cast<std::size_t>(id)].deathQuan = 1;
    // Makes the previous task an ordinary one again, otherwise the alternation would rule out a
    // special task here.
    d.tutorial.wasTask = TaskKind::Kill;
    EXPECT_EQ(rollTask(d, draws({0.0, 0.0, 0.0, 0.0})).boss, 11) << "all four beaten: all four offered again";
}

TEST(TaskRoll, HeadshotTargetNeverBelowItsBase) {
    Data d = giverData();
    // Without a record the field holds a marker rather than a count, and that must not pull the
    // target below 20.
    d.heroObject.records.headshots = Records::kUnset;
    EXPECT_EQ(rollTask(d, draws({0.0, 0.23, 0.0})).num, 20);
    d.heroObject.records.headshots = 5;
    EXPECT_EQ(rollTask(d, draws({0.0, 0.23, 0.0})).num, 40);
}

// Builds a hero holding a task with no progress, bypassing the roll. The gun is left at its
// default, so killgun cases must set it themselves.
HeroObject holding(TaskKind kind, int num) {
    HeroObject h;
    Task t;
    t.id = kind;
    t.num = num;
    t.ingame = countsInRuns(kind);
    h.currentTask = t;
    return h;
}

TEST(TaskProgress, EachEventCountsOnlyItsKinds) {
    struct Case {
        TaskKind kind;
        TaskEvent event;
        TaskEventInfo info;
        bool counts;
    };
    const Case cases[] = {
        {TaskKind::Kill, TaskEvent::Kill, {}, true},
        {TaskKind::Kill, TaskEvent::Headshot, {}, false},
        {TaskKind::Killgun, TaskEvent::Kill, {.weapon = Weapon::Bazooka}, true},
        {TaskKind::Killgun, TaskEvent::Kill, {.weapon = Weapon::Revolver}, false},
        {TaskKind::Killboss, TaskEvent::BossKill, {}, true},
        {TaskKind::Killboss100, TaskEvent::BossKill, {.heroHpFull = false}, false},
        {TaskKind::Killboss100, TaskEvent::BossKill, {.heroHpFull = true}, true},
        {TaskKind::Barrel, TaskEvent::Barrel, {}, true},
        {TaskKind::Return, TaskEvent::Return, {}, true},
        {TaskKind::Box, TaskEvent::Box, {}, true},
        {TaskKind::Headshot, TaskEvent::Headshot, {}, true},
        {TaskKind::Special, TaskEvent::BossKill, {}, false},
        {TaskKind::Dolores, TaskEvent::Kill, {}, false},
    };
    for (const Case& c : cases) {
        // A target of 5 keeps a single event from completing the task, so only the counting is
        // judged.
        HeroObject h = holding(c.kind, 5);
        if (c.kind == TaskKind::Killgun) h.currentTask->gun = Weapon::Bazooka;
        // The return value tells whether the event counted, and the progress must agree with it:
        // up by one, or untouched.
        EXPECT_EQ(addTaskProgress(h, c.event, c.info), c.counts) << taskKindText(c.kind);
        EXPECT_EQ(h.currentTask->progress, c.counts ? 1 : 0) << taskKindText(c.kind);
    }
}

TEST(TaskProgress, CountsPastTheTargetUntilTheCounterCompletesIt) {
    HeroObject h = holding(TaskKind::Coins, 550);
    // One short of 550, so the check below must not complete it.
    EXPECT_TRUE(addTaskProgress(h, TaskEvent::Coins, {.amount = 549}));
    EXPECT_FALSE(checkTaskCompleted(h));
    // Progress is now 559, past the target, but adding never sets the completed flag; only
    // checkTaskCompleted does.
    EXPECT_TRUE(addTaskProgress(h, TaskEvent::Coins, {.amount = 10}));
    EXPECT_FALSE(h.currentTask->completed) << "only the run's task counter completes a task";
    EXPECT_TRUE(addTaskProgress(h, TaskEvent::Coins, {.amount = 10}));
    EXPECT_TRUE(checkTaskCompleted(h)) << "a count past the target completes it";
    // A completed task takes no more progress: it stays at 549 + 10 + 10 = 569.
    EXPECT_FALSE(addTaskProgress(h, TaskEvent::Coins, {.amount = 10}));
    EXPECT_EQ(h.currentTask->progress, 569);

    HeroObject unreachable = holding(TaskKind::Headshot, -20);
    EXPECT_TRUE(checkTaskCompleted(unreachable)) << "a target at or below 0 is reached at once";

    HeroObject none;
    // Without a current task the event is ignored.
    EXPECT_FALSE(addTaskProgress(none, TaskEvent::Kill));

    HeroObject far = holding(TaskKind::Coins, kCountCap);
    // 3 more would pass the cap. The sum is held at kCountCap, which still reaches a target set at
    // the cap itself.
    far.currentTask->progress = kCountCap - 1;
    EXPECT_TRUE(addTaskProgress(far, TaskEvent::Coins, {.amount = 3}));
    EXPECT_EQ(far.currentTask->progress, kCountCap);
    EXPECT_TRUE(checkTaskCompleted(far));
}

TEST(TaskProgress, DoloresIsCompletedByItsCharactersSale) {
    HeroObject h = holding(TaskKind::Dolores, 1);
    // Only the sale of player4_mc completes this task; other characters leave it open, and the
    // same sale does nothing for a task of another kind.
    EXPECT_FALSE(countCharacterBought(h, "player2_mc"));
    EXPECT_TRUE(countCharacterBought(h, "player4_mc"));
    EXPECT_TRUE(h.currentTask->completed);
    EXPECT_EQ(h.currentTask->progress, 1);
    HeroObject kill = holding(TaskKind::Kill, 30);
    EXPECT_FALSE(countCharacterBought(kill, "player4_mc"));
    EXPECT_FALSE(kill.currentTask->completed);
}

TEST(BossProgress, CardsLastKillAndVideoCoins) {
    Data d;
    EXPECT_TRUE(cardPositions(d).empty());
    // -1 stands for no boss killed, because 0 is a valid place on the road.
    EXPECT_EQ(lastKilledRoadPosition(d), -1);
    EXPECT_EQ(videoCoinReward(d), 300);
    d.allBoss[4].card = 2;  // road place 3
    d.allBoss[7].card = 1;  // road place 0
    d.allBoss[4].death = true;
    d.allBoss[12].death = true;  // a special boss counts for the coins
    d.allBoss[12].deathQuan = 5;
    // The result holds places on the road, not boss ids, in ascending order: rows 4 and 7 stand at
    // places 3 and 0.
    EXPECT_EQ(cardPositions(d), (std::vector<int>{0, 3}));
    // Boss 12 was killed too but does not count here, so the answer stays at the place of row 4.
    EXPECT_EQ(lastKilledRoadPosition(d), 3);
    EXPECT_EQ(videoCoinReward(d), 350);
}

}  // namespace
}  // namespace bw
