// Deadly Cactus: a saguaro in a cracked clay pot that waddles about the right of the road and plants
// flowers in it. A flower grows in three steps, one a second; one that is not shot down in time bursts
// and the cactus sweeps its row with a volley of needles. Flies come from the right all fight long.
#pragma once

#include <memory>

#include "actors/bosses/boss.h"

namespace bw {

class DeadlyCactus : public Boss {
public:
    static constexpr int kId = 9;
    explicit DeadlyCactus(BossRow& row) : Boss(row) {}

private:
    void init() override;
    void play() override;
    bool hidesAtDeath() const override { return true; }
    void dies() override;
    void cycleSummon(const std::string& drawnId, int y) override;
    void StartBoss() override;
    void AttackEnd();
    void CreateEnemies();
    void growCactus(const std::weak_ptr<Movie>& flower);
    void AttackBoss(int flowerY);
};

}  // namespace bw
