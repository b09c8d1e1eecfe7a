// The Ant: a rotting queen ant of the special tasks. She runs to a random spot and attacks in bursts
// of three: eggs laid from her abdomen that hatch small zombies behind her, then rolling pins flung
// down her lane, alternating burst by burst.
#pragma once

#include "actors/bosses/spot_runner.h"

namespace bw {

class TheAnt : public SpotRunner {
public:
    static constexpr int kId = 11;
    explicit TheAnt(BossRow& row) : SpotRunner(row) {}

private:
    // statusRun: which burst is on.
    static constexpr int kSummons = 1, kHearts = 2;

    void init() override;
    void play() override;
    void AttackBoss() override;
    void CreateEnemies();
    void AttackBullet();
    void AttackEnd();
};

}  // namespace bw
