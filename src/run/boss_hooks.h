// The run as a boss sees it: BossView over the World, current while the World lives.
#pragma once

#include "actors/bosses/boss_view.h"

namespace bw {

class World;

// Holds no state of its own beyond the World it forwards to. Only one view is current at a time,
// and a later one replaces it.
class BossHooks : public BossView {
public:
    explicit BossHooks(World& w);
    ~BossHooks() override;
    // Not copyable: a copy would skip the registration that the constructor does, and bosses would
    // not reach it.
    BossHooks(const BossHooks&) = delete;
    BossHooks& operator=(const BossHooks&) = delete;

    void startIntro() override;
    bool introOn() const override;
    void MakeEnemy(const std::string& id, int ty, int tx) override;
    void FireBoss(const std::string& kind, int x, int y) override;
    void MakeBoom(int x, int y) override;
    void addBoom4ToEffects(int x, int y) override;
    void AddEffects(int x, int y) override;
    void MakeGem(int x, int y) override;
    void MakeCoin(int x, int y, int coins) override;
    void MakeHealth(int x, int y) override;
    void WhiteBoom() override;
    void KillBossStatistic() override;
    void KillBoss() override;
    void RenewBossHp(int hpMax, int hp) override;
    void lowerSignals() override;

private:
    // Not owned; it has to outlive this object.
    World& w;
};

}  // namespace bw
