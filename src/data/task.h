// The task the saloon's task giver hands out: a daily task counted in runs (or by the shop), or a
// special task of three special-task runs against one boss. Rewards are in gems.
#pragma once

#include "data/weapon.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace bw {

enum class TaskKind {
    Kill,
    Headshot,
    Killboss,
    Barrel,
    Return,
    Killgun,
    Coins,
    Box,
    Killboss100,
    Dolores,
    Special
};

// The kind's id text ("kill", "killboss100", "dolores", "special", ...).
std::string_view taskKindText(TaskKind kind);
std::optional<TaskKind> parseTaskKind(std::string_view text);

// Whether runs count the kind and show its reminder; "dolores" is counted by the shop, "special" by
// the special-task run's boss.
bool countsInRuns(TaskKind kind);

// The bosses a special task can name (boss ids).
inline constexpr std::array<int, 4> kSpecialTaskBosses = {11, 12, 14, 16};
// A special task is won in three stages.
inline constexpr int kSpecialStages = 3;

struct Task {
    TaskKind id = TaskKind::Kill;
    // Daily task: the target count. Special task: stages won so far, 0 to 3.
    int num = 0;
    int progress = 0;
    bool completed = false;
    bool rewarded = false;
    // Daily task: gems paid when it is taken. Stored as `reward` (a whole number).
    int reward = 0;
    // Special task: gems for the first, second and third stage. Stored as `reward` (a list).
    std::array<int, kSpecialStages> stageRewards{};
    bool ingame = false;
    std::string taskType = "simple";
    // "killgun": the weapon whose kills count; may linger after a roll turned special.
    std::optional<Weapon> gun;
    // Special task only: the boss id to beat and the stages already paid.
    int boss = 0;
    int numrewarded = 0;

    bool operator==(const Task&) const = default;
};

}  // namespace bw
