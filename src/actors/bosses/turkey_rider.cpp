/*
 * The fight is a chain of callbacks: play() brings the bird in and starts the first attack, the
 * fire1 label throws an egg, and AttackEnd offers burstEnd two ways on, another attack or a new
 * run.
 */
#include "actors/bosses/turkey_rider.h"

#include <cmath>

#include "actors/actor_clock.h"
#include "actors/bosses/boss_view.h"
#include "actors/run_view.h"
#include "shell/game.h"

namespace bw {

namespace {
constexpr double kEntry = 1;
constexpr int kFirstBurst = 3;
// The beak, from the movie's origin at the turkey's feet.
constexpr Point kBeak{-163, -108};
}  // namespace

void TurkeyRider::init() { IniInduk(); }

void TurkeyRider::play() {
    loop("run");
    attackCountMax = kFirstBurst;
    moveTo({float(Game::GAME_WIDTH - 200), boss->y}, kEntry, guarded(&TurkeyRider::AttackBoss));
}

void TurkeyRider::StartBoss() {
    Game::playSound("turkey");
    SpotRunner::StartBoss();
}

void TurkeyRider::AttackBoss() {
    attack("attack", {"fire1"}, guarded(&TurkeyRider::AttackBullet), guarded(&TurkeyRider::AttackEnd));
}

void TurkeyRider::AttackBullet() {
    Game::playSound("egg");
    fireFrom("induk", kBeak);
}

void TurkeyRider::AttackEnd() {
    // Floors to 2, 3 or 4 for a draw in [0, 1): 0.5 gives 3.
    burstEnd(int(std::floor(rnd() * 3 + 2)), guarded(&TurkeyRider::AttackBoss),
             guarded(&TurkeyRider::StartBoss));
}

}  // namespace bw
