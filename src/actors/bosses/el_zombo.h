// El Zombo: a mariachi zombie who strums his guitar, throws a maraca and calls a zombie at each stop,
// walks four waypoints toward the hero and then charges and rams him. Below a tenth of his hit points
// he makes a last charge that ends in his death.
#pragma once

#include "actors/bosses/boss.h"

namespace bw {

class ElZombo : public Boss {
public:
    static constexpr int kId = 4;
    explicit ElZombo(BossRow& row) : Boss(row) {}

private:
    void init() override;
    void play() override;
    bool hidesAtDeath() const override { return true; }
    void StartBoss() override;
    void phaseStep() override;
    void AttackBoss();
    void CreateEnemies();
    void AttackEnd();
    void BetweenAnim();
    void ram();
    void lastRam();

    TweenId pendingAttack_ = 0;
};

}  // namespace bw
