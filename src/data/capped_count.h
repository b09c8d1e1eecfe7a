// The bound of every count the game keeps: balances, weapon stats, records and tallies. The save
// reads none beyond it, and each addition stops at it, so that no stored value can wrap.
#pragma once

#include <algorithm>
#include <cstdint>

namespace bw {

// Far below the int range: the sum of two counts still fits in an int.
inline constexpr int kCountCap = 1'000'000'000;

// `count + amount`, held within [-kCountCap, kCountCap].
constexpr int cappedSum(int count, int amount) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + amount, -kCountCap, kCountCap));
}

constexpr void addCapped(int& count, int amount) { count = cappedSum(count, amount); }

}  // namespace bw
