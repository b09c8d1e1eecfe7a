/*
 * Supplies the starting row of each boss and applies a kill to a row. The table is constant and
 * handed out by reference, so a player's progress has to live in a copy of it. A kill changes only
 * the row passed in.
 */
#include "data/boss_table.h"

#include "data/capped_count.h"

namespace bw {

const std::array<BossRow, kBossCount>& defaultBosses() {
    // id, hp, mov, death, rewarded, name, rewardQuanGold, deathQuan, card, artDropRate
    static constexpr std::array<BossRow, kBossCount> kRows = {{
        {0, 30000, "enemy37_mc", false, false, "_boss_1", 3000, 0, 0, 0},
        {1, 5000, "enemy31_mc", false, false, "_boss_2", 1000, 0, 0, 0.6},
        {2, 13000, "enemy32_mc", false, false, "_boss_3", 1550, 0, 0, 0.35},
        {3, 18000, "enemy14_mc", false, false, "_boss_4", 1750, 0, 0, 0.25},
        {4, 7500, "enemy17_mc", false, false, "_boss_5", 1250, 0, 0, 0.5},
        {5, 10000, "enemy33_mc", false, false, "_boss_6", 1400, 0, 0, 0.45},
        {6, 21000, "enemy34_mc", false, false, "_boss_7", 1950, 0, 0, 0.2},
        {7, 2250, "enemy40_mc", false, false, "_boss_8", 600, 0, 0, 0.7},
        {8, 3400, "enemy42_mc", false, false, "_boss_9", 900, 0, 0, 0.65},
        {9, 15500, "enemy36_mc", false, false, "_boss_10", 1700, 0, 0, 0.3},
        // Twister is meant to be fragile: 640, not 6400.
        {10, 640, "enemy41_mc", false, false, "_boss_11", 1500, 0, 0, 0.4},
        {11, 10000, "enemy45_mc", false, true, "_boss_12", 1500, 0, 0, 0},
        {12, 10000, "enemy38_mc", false, true, "_boss_13", 1500, 0, 0, 0},
        {13, 10000, "enemy39_mc", false, true, "_boss_14", 1500, 0, 0, 0},
        {14, 10000, "enemy30_mc", false, true, "_boss_15", 1500, 0, 0, 0},
        {15, 10000, "enemy35_mc", false, true, "_boss_16", 1500, 0, 0, 0},
        {16, 10000, "enemy46_mc", false, true, "_boss_17", 1500, 0, 0, 0},
    }};
    return kRows;
}

void recordBossKill(BossRow& boss, double roll) {
    boss.death = true;
    // death stays true from the first kill on, while this counts every kill up to kCountCap.
    addCapped(boss.deathQuan, 1);
    // The comparison is strict, so a rate of 0 never leaves a card. At a rate of 0.6, a roll of
    // 0.59 leaves one and a roll of 0.6 does not.
    if (roll < boss.artDropRate) addCapped(boss.card, 1);
}

}  // namespace bw
