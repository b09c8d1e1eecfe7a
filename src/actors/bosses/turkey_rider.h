// The Turkey Rider opens the road: a zombie on a giant turkey that trots to a random spot and lobs
// bursts of eggs from the bird's beak.
#pragma once

#include "actors/bosses/spot_runner.h"

namespace bw {

class TurkeyRider : public SpotRunner {
public:
    static constexpr int kId = 7;
    explicit TurkeyRider(BossRow& row) : SpotRunner(row) {}

private:
    void init() override;
    void play() override;
    void StartBoss() override;
    void AttackBoss() override;
    void AttackBullet();
    void AttackEnd();
};

}  // namespace bw
