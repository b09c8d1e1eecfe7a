/*
 * Computes its answers from the boss rows on every call and stores nothing. The road scans look up
 * each id of bossOrder and skip one without a row, while the reward counts all rows, on the road
 * or off.
 */
#include "data/boss_progress.h"

#include <algorithm>

namespace bw {

std::vector<int> cardPositions(const Data& data) {
    std::vector<int> places;
    for (int k = 0; k < static_cast<int>(data.bossOrder.size()); ++k) {
        const BossRow* row = data.ReturnBossById(data.bossOrder[static_cast<std::size_t>(k)]);
        if (row && row->card > 0) places.push_back(k);
    }
    return places;
}

int lastKilledRoadPosition(const Data& data) {
    int last = -1;
    for (int k = 0; k < static_cast<int>(data.bossOrder.size()); ++k) {
        const BossRow* row = data.ReturnBossById(data.bossOrder[static_cast<std::size_t>(k)]);
        if (row && row->death) last = k;
    }
    return last;
}

int videoCoinReward(const Data& data) {
    auto defeated =
        std::count_if(data.allBoss.begin(), data.allBoss.end(), [](const BossRow& b) { return b.death; });
    // Four bosses defeated give 300 + 25 * 4 = 400.
    return 300 + 25 * static_cast<int>(defeated);
}

}  // namespace bw
