/*
 * Decides when a task is due, rolls one and stores it with its time and kind, which the next due
 * check and roll read back. rollTask prepares an ordinary task and may then overwrite it with a
 * special one. Draws are taken in a fixed order: weapon, pool entry, reward, then the boss for a
 * special task.
 */
#include "data/task_roll.h"

#include "data/daily_reward.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bw {

namespace {

struct PoolEntry {
    TaskKind id;
    int num;
    int weight;
};

int floorInt(double v) { return static_cast<int>(std::floor(v)); }

}  // namespace

bool taskGiverPresent(const Data& data) { return data.countPlay > 3 && data.tutorial.mini; }

bool taskDue(const Data& data, std::int64_t nowMs) {
    if (!taskGiverPresent(data) || data.heroObject.currentTask) return false;
    const std::int64_t last = data.tutorial.lastTaskDayTime;
    // A time of 0, as repairRings leaves it, is due without a pause.
    return last == 0 || elapsedSeconds(last, nowMs) >= kTaskPauseSeconds;
}

std::int64_t secondsToNextTask(const Tutorial& tutorial, std::int64_t nowMs) {
    return kTaskPauseSeconds - elapsedSeconds(tutorial.lastTaskDayTime, nowMs);
}

Task rollTask(const Data& data, const Draw& draw) {
    const HeroObject& hero = data.heroObject;
    const BossesKilled kills = data.ReturnBossesKilled();
    const int b = kills.killed;
    const int killRecord = hero.records.kills;
    // A headshot record still at its unset value would ask for a negative number of headshots.
    const int headshotRecord = std::max(0, hero.records.headshots);

    // Drawn even if unused, since the "killgun" target depends on this weapon's `ammo`. The clamp
    // turns a draw of 1.0, which gives 6, into index 5.
    const Weapon gun = kWeapons[static_cast<std::size_t>(std::clamp(floorInt(draw() * 6), 0, 5))];
    std::vector<PoolEntry> pool = {
        {TaskKind::Kill, 80 + 5 * killRecord, 1},
        {TaskKind::Kill, 180 + 7 * killRecord, 2},
        {TaskKind::Headshot, 20 + 4 * headshotRecord, 1},
    };
    if (kills.totalkills >= 4) pool.push_back({TaskKind::Killboss, 3 + 2 * b, 2});
    pool.push_back({TaskKind::Barrel, 14 + floorInt(2.5 * b), 1});
    pool.push_back({TaskKind::Return, 4 + b, 1});
    pool.push_back({TaskKind::Killgun, 55 + 10 * hero.weapon(gun).ammo, 2});
    pool.push_back({TaskKind::Coins, (b + 1) * 550, 1});
    pool.push_back({TaskKind::Box, 20 + 3 * b, 1});
    if (kills.totalkills >= 10) pool.push_back({TaskKind::Killboss100, 2 + floorInt(1.3 * b), 3});
    const CharacterRow* dolores = data.ReturnCharById(kDoloresCharacter);
    if (dolores && !dolores->bought) pool.push_back({TaskKind::Dolores, 1, 2});

    const int size = static_cast<int>(pool.size());
    // Entries are equally likely to be picked; `weight` affects just the reward, and "kill" stands
    // in the pool twice.
    const PoolEntry& pick = pool[static_cast<std::size_t>(std::clamp(floorInt(draw() * size), 0, size - 1))];

    Task task;
    task.id = pick.id;
    task.num = pick.num;
    // With b = 3 and weight 2 this is 5 + floor(4.5) = 9, plus 0 to 4 for draws from 0 up to but
    // not including 1.
    task.reward = 5 + floorInt(b * pick.weight * 0.75) + floorInt(draw() * 5);
    task.ingame = countsInRuns(pick.id);
    if (pick.id == TaskKind::Killgun) task.gun = gun;

    // An empty `wasTask` also differs from Special, so the first task can already be special;
    // right after a special one the next is ordinary.
    if (b >= 2 && data.tutorial.wasTask != TaskKind::Special) {
        std::vector<int> bosses;
        for (int id : kSpecialTaskBosses) {
            const BossRow* row = data.ReturnBossById(id);
            if (row && row->deathQuan == 0) bosses.push_back(id);
        }
        if (bosses.empty()) bosses.assign(kSpecialTaskBosses.begin(), kSpecialTaskBosses.end());
        const int n = static_cast<int>(bosses.size());
        task.id = TaskKind::Special;
        task.boss = bosses[static_cast<std::size_t>(std::clamp(floorInt(draw() * n), 0, n - 1))];
        task.ingame = false;
        task.num = 0;
        task.numrewarded = 0;
        task.reward = 0;
        // For b = 2 the stages pay 13, 16 and 22 gems.
        task.stageRewards = {10 + floorInt(1.6 * b), 12 + 2 * b, 16 + 3 * b};
    }
    task.progress = 0;
    task.completed = false;
    task.rewarded = false;
    task.taskType = "simple";
    return task;
}

void defineNewTask(Data& data, const Draw& draw, std::int64_t nowMs) {
    // Rolled first, because the roll must still see the previous `wasTask`.
    Task task = rollTask(data, draw);
    data.tutorial.wasTask = task.id;
    data.tutorial.lastTaskDayTime = nowMs;
    data.heroObject.currentTask = std::move(task);
}

void endTask(Data& data, std::int64_t nowMs) {
    data.tutorial.lastTaskDayTime = nowMs;
    data.heroObject.currentTask.reset();
}

}  // namespace bw
