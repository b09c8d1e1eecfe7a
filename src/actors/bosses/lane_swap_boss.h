// The cycle of the bosses that stand and attack, then walk to the other half of the road: Ms Hostess
// and Voodoo. Each brings its own attacks; the stand between them and the walk are written here.
#pragma once

#include <string>

#include "actors/bosses/boss.h"

namespace bw {

class LaneSwapBoss : public Boss {
public:
    // The y where the walk ends: in the upper half of the road when the boss stands in the lower
    // half, else in the lower half. `draw` is a fresh draw in [0, 1).
    static int otherHalfY(float y, int roadTop, int roadBottom, double draw);

protected:
    using Boss::Boss;

    // Walks in ("run"), then the step.
    void play() override;
    // The step between attacks: idles 2 s, then attacks.
    void StartBoss() override;
    virtual void AttackBoss() = 0;
    // After an attack: idles 1 s, then a 4 s walk to the right part of the other half of the road,
    // then the step.
    void AttackEnd();
    void BetweenAnim(const std::string& f1, const std::string& f2);

private:
    void runLoop();
    void walk();
    Point walkTo_{};
};

}  // namespace bw
