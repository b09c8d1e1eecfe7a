// The step between attacks that the Turkey Rider, The Ant, the Pianist and the Zombie Cavalier
// share: a 2 s run to a random spot near the right edge, then the boss's attack on arrival.
#pragma once

#include "actors/bosses/boss.h"

namespace bw {

class SpotRunner : public Boss {
protected:
    using Boss::Boss;
    void StartBoss() override;
    virtual void AttackBoss() = 0;
};

}  // namespace bw
