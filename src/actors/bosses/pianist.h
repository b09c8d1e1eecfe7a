// The Pianist: a zombie in tails at an upright piano on castors, a boss of the special tasks. He rolls
// to a random spot and hammers five chords; each one blows the lid open and hurls what the piano
// holds down the road. Small fast zombies run in two at a time meanwhile.
#pragma once

#include "actors/bosses/spot_runner.h"

namespace bw {

class Pianist : public SpotRunner {
public:
    static constexpr int kId = 12;
    explicit Pianist(BossRow& row) : SpotRunner(row) {}

private:
    void init() override;
    void play() override;
    void cycleSummon(const std::string& drawnId, int y) override;
    void AttackBoss() override;
    // One chord: attackCount is the throw number within the attack.
    void AttackBullet();
    void AttackEnd();
};

}  // namespace bw
