// The Beetle: a giant armoured beetle that paws the ground and rushes down a lane at the hero every
// third step, walks back to the top or the bottom lane between rushes, and calls up fast zombies.
#pragma once

#include "actors/bosses/boss.h"

namespace bw {

class Beetle : public Boss {
public:
    static constexpr int kId = 16;
    explicit Beetle(BossRow& row) : Boss(row) {}

private:
    void init() override;
    void play() override;
    void StartBoss() override;
    void NowStay();
    void AttackBoss();
    void CreateEnemies();
    void AttackEnd();
    void moveBeetleAndAttack();
    void AttackBeetle();
    void CheckAttackBeetle();
    void cycleSummon(const std::string& drawnId, int y) override;
};

}  // namespace bw
