// The Ant: a rotting queen ant of the special tasks. She runs to a random spot and attacks in bursts
// of three: eggs laid from her abdomen that hatch small zombies behind her, then rolling pins flung
// down her lane, alternating burst by burst.
#pragma once

#include "actors/bosses/boss.h"

namespace bw {

class TheAnt : public Boss {
public:
    static constexpr int kId = 11;
    explicit TheAnt(BossRow& row) : Boss(row) {}

private:
    // statusRun: which burst is on.
    static constexpr int kSummons = 1, kHearts = 2;

    void init() override;
    void play() override;
    void StartBoss() override;
    void AttackBoss();
    void CreateEnemies();
    void AttackBullet();
    void AttackEnd();
};

}  // namespace bw
