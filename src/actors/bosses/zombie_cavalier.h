// The Zombie Cavalier: a dead cavalry officer who runs to a random spot of the road, stops, and fires
// three revolver shots down the road from the muzzle before he runs again.
#pragma once

#include "actors/bosses/boss.h"

namespace bw {

// The step between attacks that The Ant, the Pianist and the Zombie Cavalier share: a 2 s run to a
// random spot near the right edge, then the boss's attack on arrival.
class SpotRunner : public Boss {
protected:
    using Boss::Boss;
    void StartBoss() override;
    virtual void AttackBoss() = 0;
};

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
