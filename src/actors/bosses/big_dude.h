// Big Dude, the last boss of the road: a huge brute who stands at the right edge. Every few seconds he
// either bellows for a squad of shield-bearers, flyers and a strong zombie, or punches his fist up
// into the sky so that it falls on the hero's lane a second later. His teeth fall one by one as his
// hit points drop; the next to fall flashes on each hit.
#pragma once

#include "actors/bosses/boss.h"

namespace bw {

// The tooth phase after a hit that leaves `hp` of `hpMax`, from phase `statusHp`: every threshold the
// hit crosses applies in order. Teeth 1 to phase - 1 are gone; phase 8 has lost all seven.
int toothPhase(int statusHp, int hp, int hpMax);

class BigDude : public Boss {
public:
    static constexpr int kId = 0;
    explicit BigDude(BossRow& row) : Boss(row) {}

private:
    void init() override;
    void play() override;
    bool hidesAtDeath() const override { return true; }
    void phaseStep() override;
    void AttackBoss();
    void CreateEnemies();
    void AttackEnd();
    void fist();
    // Takes the tooth off his jaw and lets a loose copy drop to the ground.
    void loseTooth(int n);
};

}  // namespace bw
