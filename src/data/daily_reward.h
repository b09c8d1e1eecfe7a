// The daily reward chain: from the bar game's introduction on, one reward at most every 86400 s,
// stepping through four rows while the player comes back within two days of the last one taken and
// starting again otherwise. Times are wall-clock milliseconds; elapsed time is counted in whole seconds.
#pragma once

#include "data/currency.h"
#include "data/tutorial.h"

#include <array>
#include <cstdint>
#include <optional>

namespace bw {

struct DailyRewardRow {
    Currency w;
    int p;
    // The step, 0 to 3.
    int c;
};

inline constexpr std::array<DailyRewardRow, kBonusChainSteps> kDailyRewards = {{
    {Currency::Gold, 350, 0},
    {Currency::Gem, 20, 1},
    {Currency::Gem, 30, 2},
    {Currency::Gem, 55, 3},
}};

inline constexpr std::int64_t kDaySeconds = 86400;

// Whole seconds from `sinceMs` to `nowMs`, rounded down.
std::int64_t elapsedSeconds(std::int64_t sinceMs, std::int64_t nowMs);

// The reward that waits now, or none (not due yet, or before the bar game's introduction).
std::optional<DailyRewardRow> dueDailyReward(const Tutorial& tutorial, std::int64_t nowMs);

// Records the reward as taken now. The caller pays it into the balance.
void markDailyRewardTaken(Tutorial& tutorial, const DailyRewardRow& row, std::int64_t nowMs);

// Seconds until the next reward may come (the barman's answer); 0 or less once it is due.
std::int64_t secondsToNextReward(const Tutorial& tutorial, std::int64_t nowMs);

}  // namespace bw
