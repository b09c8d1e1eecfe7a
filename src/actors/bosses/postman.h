// The Postman: a lanky zombie letter carrier who plants himself at the front of the road, sends a
// crowd of zombies ahead of him, and hurls parcels overhand in bursts while more zombies come.
#pragma once

#include "actors/bosses/boss.h"

namespace bw {

class Postman : public Boss {
public:
    static constexpr int kId = 6;
    explicit Postman(BossRow& row) : Boss(row) {}

private:
    void init() override;
    void play() override;
    void cycleSummon(const std::string& drawnId, int y) override;
    void StartBoss() override;
    void AttackBoss();
    void AttackBullet();
    void AttackEnd();
};

}  // namespace bw
