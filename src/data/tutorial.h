// The flags record: one-time hints, the daily reward and task timers, and the consent and rating
// answers. Saved whole. Times are wall-clock milliseconds since 1970-01-01 UTC, 0 meaning never.
#pragma once

#include "data/task.h"

#include <cstdint>
#include <optional>

namespace bw {

struct SavedPersonalized {
    // The consent form was answered.
    bool savedpersonalizedornot = false;
    // The answer was non-personalised ads.
    bool non_personalized = false;

    bool operator==(const SavedPersonalized&) const = default;
};

// The daily reward chain has four steps, 0 to 3.
inline constexpr int kBonusChainSteps = 4;

struct Tutorial {
    bool first = false;
    bool firstHand = false;
    bool mm = false;
    bool shop = false;
    bool mini = false;
    bool mmachiv = false;
    bool ingameHorse = false;
    bool firstHandShowed = false;
    bool secondHand = false;
    bool secondHandShowed = false;
    bool rate = false;
    std::int64_t lastBonusDayTime = 0;
    int bonusChain = 0;
    SavedPersonalized savedpersonalized;
    bool feb2019hero = false;
    std::int64_t lastTaskDayTime = 0;
    // Kind of the last task given; none is stored as "no".
    std::optional<TaskKind> wasTask;

    bool operator==(const Tutorial&) const = default;
};

}  // namespace bw
