// The Twister: a dust devil with a face that stays where it stopped, sucks bottles up from the road
// and hurls one to three at a time. Only its own bottles hurt it: each one the hero shoots down costs
// it 10 hit points. Small fast zombies keep running in meanwhile.
#pragma once

#include "actors/bosses/boss.h"
#include "engine/geometry.h"

namespace bw {

class Twister : public Boss {
public:
    static constexpr int kId = 10;
    explicit Twister(BossRow& row) : Boss(row) {}

private:
    void init() override;
    void play() override;
    void StartBoss() override;
    void cycleSummon(const std::string& drawnId, int y) override;
    void AttackBoss();
    void AttackBullet();
    void AttackEnd();
    // A start point in the funnel, drawn around the movie's position.
    Point bottleStart() const;
};

}  // namespace bw
