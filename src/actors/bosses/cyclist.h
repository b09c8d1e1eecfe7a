// The Cyclist: a zombie on a penny-farthing who rides between the top and the bottom lane, sets dogs
// on the hero, and every third step rides to the middle and rings his bell down the lane.
#pragma once

#include "actors/bosses/boss.h"

namespace bw {

class Cyclist : public Boss {
public:
    static constexpr int kId = 8;
    explicit Cyclist(BossRow& row) : Boss(row) {}

private:
    void init() override;
    void play() override;
    void StartBoss() override;
    void AttackBoss();
    void CreateEnemies();
    void AttackEnd();
    void moveBikeAndAttack();
    void AttackBike();
    void CheckAttackBike();
    void CheckAttackBiteFun();
};

}  // namespace bw
