// The Zombie Cavalier: a dead cavalry officer who runs to a random spot of the road, stops, and fires
// three revolver shots down the road from the muzzle before he runs again.
#pragma once

#include "actors/bosses/spot_runner.h"

namespace bw {

class ZombieCavalier : public SpotRunner {
public:
    static constexpr int kId = 14;
    explicit ZombieCavalier(BossRow& row) : SpotRunner(row) {}

private:
    void init() override;
    void play() override;
    void AttackBoss() override;
    void AttackBullet();
    void AttackEnd();
    void cycleSummon(const std::string& drawnId, int y) override;
};

}  // namespace bw
