/*
 * Decides from the last reward's time and chain step what is due; asking changes nothing until
 * markDailyRewardTaken stores the new time and step.
 */
#include "data/daily_reward.h"

namespace bw {

std::int64_t elapsedSeconds(std::int64_t sinceMs, std::int64_t nowMs) {
    std::int64_t ms = nowMs - sinceMs;
    // Integer division cuts toward zero, so a negative span rounds its size up first: -1 ms gives
    // -(1000 / 1000) = -1, not 0.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

std::optional<DailyRewardRow> dueDailyReward(const Tutorial& tutorial, std::int64_t nowMs) {
    if (!tutorial.mini) return std::nullopt;
    std::int64_t elapsed = elapsedSeconds(tutorial.lastBonusDayTime, nowMs);
    bool never = tutorial.lastBonusDayTime == 0;
    if (!never && elapsed < kDaySeconds) return std::nullopt;
    int step = 0;
    if (!never && elapsed < 2 * kDaySeconds) {
        // At 30 hours, 108000 s is under 172800, so a stored step 1 moves to 2.
        step = tutorial.bonusChain + 1;
        // A stored step out of range (an edited save) restarts the chain.
        if (step < 0 || step >= kBonusChainSteps) step = 0;
    }
    return kDailyRewards[static_cast<std::size_t>(step)];
}

void markDailyRewardTaken(Tutorial& tutorial, const DailyRewardRow& row, std::int64_t nowMs) {
    tutorial.lastBonusDayTime = nowMs;
    tutorial.bonusChain = row.c;
}

std::int64_t secondsToNextReward(const Tutorial& tutorial, std::int64_t nowMs) {
    return kDaySeconds - elapsedSeconds(tutorial.lastBonusDayTime, nowMs);
}

}  // namespace bw
