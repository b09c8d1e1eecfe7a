/*
 * Runs the fight as a chain of callbacks: each ride ends in AttackBoss(), which calls dogs and
 * moves on at once or, when attackCount has reached attackCountMax, sends the bike to the middle
 * for the bell. Both ways lead to AttackEnd(), which counts the step and starts the next ride; a
 * path that left it out would end the chain.
 */
#include "actors/bosses/cyclist.h"

#include <cmath>

#include "actors/actor_clock.h"
#include "actors/bosses/boss_view.h"
#include "actors/hero.h"
#include "actors/run_view.h"
#include "shell/game.h"

namespace bw {

namespace {
constexpr double kEntry = 1;
constexpr double kRide = 2;
constexpr double kToMiddle = 1.3;
// The lane attack strikes five times, 0.1 s apart, from its fire label on.
constexpr int kBellChecks = 5;
constexpr double kBellGap = 0.1;
// The lane the bell reaches, around the bike's y.
constexpr float kLaneAbove = 260, kLaneBelow = 100;
}  // namespace

void Cyclist::init() { IniInduk(); }

void Cyclist::play() {
    loop("run");
    attackCountMax = 3;
    moveTo({float(Game::GAME_WIDTH - 200), boss->y}, kEntry, guarded(&Cyclist::AttackBoss));
}

void Cyclist::AttackBoss() {
    if (attackCount == attackCountMax) {
        moveBikeAndAttack();
        return;
    }
    CreateEnemies();
    AttackEnd();
}

void Cyclist::CreateEnemies() {
    int top = run().roadTop(), band = run().roadBottom() - top;
    int dogs = 2;
    if (rnd() > 0.5) ++dogs;
    if (rnd() > 0.75) ++dogs;
    for (int i = 0; i < dogs; ++i) {
        int x = int(Game::GAME_WIDTH + 50 + rnd() * 100);
        int y = int(top + 100 + rnd() * band / 2);
        view().MakeEnemy("small:dog", y, x);
    }
}

void Cyclist::AttackEnd() {
    attackCount += 1;
    StartBoss();
}

void Cyclist::StartBoss() {
    Game::playSound("bell");
    int top = run().roadTop(), band = run().roadBottom() - top;
    // An odd count gives roadBottom + 25, an even one roadTop + 100: on a road from 300 to 600 the
    // bike swaps between 625 and 400.
    float y = float(top + 100 + (attackCount % 2 == 1 ? band - 75 : 0));
    loop("run");
    moveTo({float(Game::GAME_WIDTH - 200 - rnd() * 100), y}, kRide, guarded(&Cyclist::AttackBoss));
}

void Cyclist::moveBikeAndAttack() {
    // AttackEnd() counts the bell step too, so the next round begins at 1 and has two dog steps
    // before the count is 3 again.
    attackCount = 0;
    int top = run().roadTop(), band = run().roadBottom() - top;
    float y = float(top + 100 + (rnd() > 0.5 ? band - 75 : 0));
    const int middle = Game::GAME_WIDTH / 2;  // a whole number of points
    loop("run");
    moveTo({float(middle), y}, kToMiddle, guarded(&Cyclist::AttackBike));
}

void Cyclist::AttackBike() {
    attack("attack", {"fire1"}, guarded(&Cyclist::CheckAttackBike), guarded(&Cyclist::AttackEnd));
}

void Cyclist::CheckAttackBike() {
    Game::playSound("pulse");
    CheckAttackBiteFun();
    // Each check draws its own 10 to 19, so a hero who stays in the lane through all five is
    // charged 50 to 95 in total.
    for (int i = 1; i < kBellChecks; ++i) wait(kBellGap * i, guarded(&Cyclist::CheckAttackBiteFun));
}

void Cyclist::CheckAttackBiteFun() {
    // Four of the checks run late, when the fight may already be over.
    if (!run().isBossActive()) return;
    Hero& hero = run().runHero();
    if (hero.y > boss->y - kLaneAbove && hero.y < boss->y + kLaneBelow)
        hero.GetHp(-(10 + int(std::floor(rnd() * 10))));
}

}  // namespace bw
