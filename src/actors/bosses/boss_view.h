// What a boss needs of the run beyond RunView: the intro, summons, projectiles, blasts, the white
// flash, the booking of its kill, its life bar and the road signs. The run implements it; a boss
// reaches it through BossView::current(), which is null outside a run.
#pragma once

#include <string>

namespace bw {

class BossView {
public:
    static BossView* current() { return current_; }

    virtual ~BossView() = default;

    // The boss has scrolled in: the world stops and the intro begins.
    virtual void startIntro() = 0;
    virtual bool introOn() const = 0;
    // An enemy of the enemy table at (tx, ty); tx 0 stands for just beyond the right edge.
    virtual void MakeEnemy(const std::string& id, int ty, int tx) = 0;
    // A boss projectile of `kind` leaving (x, y).
    virtual void FireBoss(const std::string& kind, int x, int y) = 0;
    virtual void MakeBoom(int x, int y) = 0;
    virtual void addBoom4ToEffects(int x, int y) = 0;
    // A burst of gore at (x, y).
    virtual void AddEffects(int x, int y) = 0;
    // Loot on the road at (x, y); `coins` coins in one heap.
    virtual void MakeGem(int x, int y) = 0;
    virtual void MakeCoin(int x, int y, int coins) = 0;
    virtual void MakeHealth(int x, int y) = 0;
    virtual void WhiteBoom() = 0;
    virtual void KillBossStatistic() = 0;
    virtual void KillBoss() = 0;
    virtual void RenewBossHp(int hpMax, int hp) = 0;
    // One boss fewer on the road signs' miles.
    virtual void lowerSignals() = 0;

protected:
    static void setCurrent(BossView* view) { current_ = view; }

private:
    inline static BossView* current_ = nullptr;
};

}  // namespace bw
