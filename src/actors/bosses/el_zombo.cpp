#include "actors/bosses/el_zombo.h"

#include <cmath>

#include "actors/actor_clock.h"
#include "actors/bosses/boss_view.h"
#include "actors/hero.h"
#include "actors/run_view.h"
#include "shell/game.h"

namespace bw {

namespace {
constexpr double kStand = 2;
constexpr double kGuitarDelay = 0.3;
constexpr double kTurn = 1;
constexpr double kWalk = 4;
constexpr double kCharge = 2;
constexpr double kLastCharge = 2.5;
// The waypoints run from the right edge toward the hero; the fifth is the ram.
constexpr int kWaypoints = 4;
// Below this share of his hit points, in per cent, he makes his last charge.
constexpr double kLastChargeBelow = 10;
// The maraca leaves his raised hand at the fire label, from his feet.
constexpr Point kHand{240, -250};
}  // namespace

void ElZombo::init() {
    makeMovie(float(Game::GAME_WIDTH + 200), float(Game::GAME_HEIGHT - 200));
    loop("stay");
    int near = run().homeX() + 100;
    int d = Game::GAME_WIDTH - 200 - near;
    tx1 = int(near + d / 5.0 * 4.5);
    tx2 = int(near + d / 5.0 * 4);
    tx3 = int(near + d / 5.0 * 3.5);
    tx4 = int(near + d / 5.0 * 3);
    tx5 = near;
}

void ElZombo::play() {
    loop("run");
    StartBoss();
}

void ElZombo::StartBoss() {
    loop("stay");
    pendingAttack_ = wait(kStand, guarded(&ElZombo::AttackBoss));
}

void ElZombo::AttackBoss() {
    wait(kGuitarDelay, [] { Game::playSound("guitar"); });
    attack("attack", {"fire1"}, guarded(&ElZombo::CreateEnemies), guarded(&ElZombo::AttackEnd));
}

void ElZombo::CreateEnemies() {
    float x = boss->x, y = boss->y;
    fireFrom("music", kHand);
    int zx = int(x - 100 + rnd() * 400);
    int zy = int(y + rnd() * 200 - 100);
    view().MakeEnemy("boss:music", zy, zx);
}

void ElZombo::AttackEnd() {
    loop("stay");
    wait(kTurn, guarded(&ElZombo::BetweenAnim));
    statusRun += 1;
    // The next stop is in the other half of the road.
    double top = run().roadTop(), band = run().roadBottom() - top;
    if (boss->y > top + band / 2)
        ty1 = int(top + 20 + std::floor(rnd() * band / 2));
    else
        ty1 = int(top + 20 + std::floor(rnd() * band / 2) + band / 2);
    if (statusRun < kWaypoints + 1) {
        const int stops[kWaypoints] = {tx1, tx2, tx3, tx4};
        moveTo({float(stops[statusRun - 1]), float(ty1)}, kWalk, guarded(&ElZombo::StartBoss), kTurn);
        return;
    }
    ty1 = int(run().runHero().y);
    moveTo({float(tx5), float(ty1)}, kCharge, guarded(&ElZombo::ram), kTurn);
}

void ElZombo::BetweenAnim() {
    if (statusHp == 1) loop("run");
}

void ElZombo::phaseStep() {
    if (statusHp != 1 || hp >= hpMax / 100.0 * kLastChargeBelow) return;
    Game::playSound("exp");
    statusHp = 2;
    // The last charge takes over the movie and the attack still to come (a walk or a charge, planned
    // or under way, is a tween of the movie); a guitar already struck still sounds. The attack that
    // "death" replaces leaves no throw or end behind.
    runTweens().killTweensOf(boss.get());
    runTweens().kill(pendingAttack_);
    boss->dropCallbacks();
    boss->stopLoopingBetweenFrames();
    boss->goTo("death").playOnce();
    Hero& hero = run().runHero();
    moveTo({float(run().homeX() + 100), hero.y}, kLastCharge, guarded(&ElZombo::lastRam));
}

void ElZombo::ram() { HitHero(true); }

void ElZombo::lastRam() { HitHero(); }

}  // namespace bw
