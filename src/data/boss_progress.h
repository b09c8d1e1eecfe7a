// What the saloon, the shop and the gallery read off the bosses: the road places whose boss cards the
// player holds, the last road boss beaten, and the coins the shop's video offer pays.
#pragma once

#include "data/data.h"

#include <vector>

namespace bw {

// Places k (0 to 10) of the road order whose boss holds at least one card, in road order.
std::vector<int> cardPositions(const Data& data);

// The farthest road place whose boss was ever killed, or -1 when none was.
int lastKilledRoadPosition(const Data& data);

// The video coin offer: 300 and 25 for every boss defeated at least once.
int videoCoinReward(const Data& data);

}  // namespace bw
