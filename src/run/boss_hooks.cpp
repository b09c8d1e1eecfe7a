/*
 * Passes a boss's requests on to the World's parts: waves, props, loot, the boss schedule and the
 * UI. The constructor makes this object the current view and the destructor withdraws it, unless
 * another has taken its place.
 */
#include "run/boss_hooks.h"

#include "run/ui/ui.h"
#include "run/world.h"

namespace bw {

BossHooks::BossHooks(World& w) : w(w) { setCurrent(this); }

BossHooks::~BossHooks() {
    if (current() == this) setCurrent(nullptr);
}

void BossHooks::startIntro() { w.bosses.MakeBoss("start"); }
// Stays true after the banner has gone: BossSchedule raises the flag in IntroBoss and lowers it in
// nextSegment.
bool BossHooks::introOn() const { return w.bossIntro; }
void BossHooks::MakeEnemy(const std::string& id, int ty, int tx) {
    // `note` takes x first, while MakeEnemy takes y first. Without a boss the enemy is still made.
    if (w.boss) w.boss->note("enemy:" + id, tx, ty);
    w.waves.MakeEnemy(id, ty, tx);
}
void BossHooks::FireBoss(const std::string& kind, int x, int y) {
    if (w.boss) w.boss->note("fire:" + kind, x, y);
    w.bosses.FireBoss(kind, x, y);
}
void BossHooks::MakeBoom(int x, int y) { w.props.MakeBoom(x, y); }
void BossHooks::addBoom4ToEffects(int x, int y) { w.props.addBoom4ToEffects(x, y); }
void BossHooks::AddEffects(int x, int y) { w.loot.AddEffects(x, y); }
void BossHooks::MakeGem(int x, int y) { w.loot.MakeGem(x, y); }
void BossHooks::MakeCoin(int x, int y, int coins) { w.loot.MakeCoin(x, y, coins); }
void BossHooks::MakeHealth(int x, int y) { w.loot.MakeHealth(x, y); }
void BossHooks::WhiteBoom() { w.bosses.WhiteBoom(); }
void BossHooks::KillBossStatistic() { w.bosses.KillBossStatistic(); }
void BossHooks::KillBoss() { w.bosses.KillBoss(); }
void BossHooks::RenewBossHp(int hpMax, int hp) { w.ui->RenewBossHp(hpMax, hp); }
// MakeSignal prints this count as the miles on a road sign.
void BossHooks::lowerSignals() { w.signal_all -= 1; }

}  // namespace bw
