// The bosses: eleven along the road in `bossOrder`, four more (11, 12, 14, 16) in special-task runs,
// and two (13, 15) never staged. The row index is the boss id, and the save keeps progress by index,
// so rows never move.
#pragma once

#include <array>
#include <string_view>

namespace bw {

struct BossRow {
    int id;
    // Starting hit points; a special-task run overwrites it for its boss.
    int hp;
    // Movie symbol, also the portrait and the frame label of boss icons.
    std::string_view mov;
    bool death;
    // The trophy gallery's gold for this boss was collected.
    bool rewarded;
    // Text key of the name: "_boss_" and id + 1.
    std::string_view name;
    int rewardQuanGold;
    int deathQuan;
    // Boss cards held.
    int card;
    // Chance of a card per kill, 0 to 1.
    double artDropRate;
};

inline constexpr int kBossCount = 17;
inline constexpr int kRoadBossCount = 11;

// Boss ids in road order: position k holds the (k + 1)-th boss of the road.
inline constexpr std::array<int, kRoadBossCount> kBossOrder = {7, 8, 1, 4, 5, 10, 2, 9, 3, 6, 0};

// The rows a new player starts with.
const std::array<BossRow, kBossCount>& defaultBosses();

// Special-task boss hit points by stage (the task's `num`, 0 to 2).
inline constexpr std::array<int, 3> kSpecialBossHp = {8000, 12000, 18000};

// A boss falls: counted, and with chance artDropRate (roll uniform in [0, 1)) it leaves a card.
void recordBossKill(BossRow& boss, double roll);

}  // namespace bw
