// Voodoo: a priest wrapped in his own smoke. Between his walks across the road he raises a small
// squad beside him or calls a wave of small exploding and fast zombies up the road.
#pragma once

#include "actors/bosses/lane_swap_boss.h"

namespace bw {

class Voodoo : public LaneSwapBoss {
public:
    static constexpr int kId = 3;
    explicit Voodoo(BossRow& row) : LaneSwapBoss(row) {}

private:
    void init() override;
    void AttackBoss() override;
    void CreateEnemies();
    void CreateEnemies2();
};

}  // namespace bw
