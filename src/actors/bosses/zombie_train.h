// The Zombie Train: a locomotive pushing five carts of zombies. It creeps up the road and rams the
// hero, backs off and comes again, faster with every cart it has lost; the carts fall off one by one
// from the front as its life drops. Zombies and fireballs come down the road all the while.
#pragma once

#include "actors/bosses/boss.h"

namespace bw {

class ZombieTrain : public Boss {
public:
    static constexpr int kId = 5;
    explicit ZombieTrain(BossRow& row) : Boss(row) {}

private:
    void init() override;
    void play() override;
    bool hidesAtDeath() const override { return true; }
    void StartBoss() override;
    void phaseStep() override;
    void backOffAfterRam() override;
    void cycleSummon(const std::string& drawnId, int y) override;
    // An approach to x that ends in the lethal ram, after the 3 s stop.
    void approach(float x, double seconds);
    void ram();
    void loseCar(int car, float hitX, int ramPoint);
    void playCars(const std::string& label);
};

}  // namespace bw
