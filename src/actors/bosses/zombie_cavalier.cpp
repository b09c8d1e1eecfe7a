/*
 * A run in leads to the first attack, each fire1 label fires one bullet, and AttackEnd hands
 * burstEnd the choice between another shot and the next run, while the spawn cycle adds zombies.
 */
#include "actors/bosses/zombie_cavalier.h"

#include "actors/actor_clock.h"
#include "actors/bosses/boss_view.h"
#include "actors/run_view.h"
#include "shell/game.h"

namespace bw {

namespace {
constexpr double kEntry = 1;
constexpr int kShotsPerStop = 3;
// The revolver's muzzle at the fire label, from the movie's origin at the officer's feet.
constexpr Point kMuzzle{-157, -221};
}  // namespace

void ZombieCavalier::init() { IniInduk(); }

void ZombieCavalier::play() {
    loop("run");
    attackCountMax = kShotsPerStop;
    moveTo({float(Game::GAME_WIDTH - 200), boss->y}, kEntry, guarded(&ZombieCavalier::AttackBoss));
    // Started without waiting for the run in to end.
    startSpawnCycle();
}

void ZombieCavalier::AttackBoss() {
    attack("attack", {"fire1"}, guarded(&ZombieCavalier::AttackBullet), guarded(&ZombieCavalier::AttackEnd));
}

void ZombieCavalier::AttackBullet() {
    Game::playSound("revolver_shot");
    fireFrom("bullet", kMuzzle);
}

void ZombieCavalier::AttackEnd() {
    burstEnd(kShotsPerStop, guarded(&ZombieCavalier::AttackBoss), guarded(&ZombieCavalier::StartBoss));
}

// The drawn id is ignored: every summon is the same fast zombie, whatever the cycle drew.
void ZombieCavalier::cycleSummon(const std::string&, int y) { view().MakeEnemy("small:fast", y, 0); }

}  // namespace bw
