// The Banker: a zombie whose body is a bank safe. He steps toward the hero: each step stands four
// seconds with the door shut (bullets ricochet off it) while his fire-throwers and small zombies
// come, then walks on with the door open. Every ninth step he dashes and rams the hero, and walks back
// to where he began. At his death the door bursts open and the loot spills.
#pragma once

#include "actors/bosses/boss.h"

namespace bw {

class Banker : public Boss {
public:
    static constexpr int kId = 1;
    explicit Banker(BossRow& row) : Boss(row) {}

    // A bullet that ricochets off the shut door strikes sparks where it hit.
    void Hit(std::optional<Weapon> type, int tx = 0, int ty = 0, Movie* additionalHit = nullptr) override;

private:
    void init() override;
    void play() override;
    void StartBoss() override;
    void dies() override;
    void deathLook() override;
    void shutDoor();
    void CreateEnemies();
    void walk();
    void dash();
    void ram();
    void BetweenAnim();
    void dropLoot();

    // The length of one step in x.
    float safeBossDist = 0;
};

}  // namespace bw
