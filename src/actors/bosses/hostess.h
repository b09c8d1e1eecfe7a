// Ms Hostess: the saloon's hostess, risen. Between her walks across the road she either lets rip a
// cloud that turns into flyers or hurls a saloon chair down her lane.
#pragma once

#include "actors/bosses/lane_swap_boss.h"

namespace bw {

class Hostess : public LaneSwapBoss {
public:
    static constexpr int kId = 2;
    explicit Hostess(BossRow& row) : LaneSwapBoss(row) {}

private:
    void init() override;
    void AttackBoss() override;
    void CreateEnemies();
    void AttackBullet();
};

}  // namespace bw
