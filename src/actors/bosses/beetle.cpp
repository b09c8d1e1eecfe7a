/*
 * Runs the beetle as a ring of steps, each started by the end of the move or wait before it.
 * AttackBoss either rushes or summons a zombie, both ways end in AttackEnd, and StartBoss walks
 * him back to the right before NowStay leads to the next AttackBoss. attackCount drives the ring,
 * while a separate spawn cycle adds zombies through cycleSummon.
 */
#include "actors/bosses/beetle.h"

#include <cmath>

#include "actors/actor_clock.h"
#include "actors/bosses/boss_view.h"
#include "actors/hero.h"
#include "actors/run_view.h"
#include "shell/game.h"

namespace bw {

namespace {
constexpr double kFirstRush = 1;
constexpr double kWalkBack = 2;
constexpr double kSettle = 1;
constexpr double kRush = 1.3;
// Every third step is a rush.
constexpr int kStepsPerRush = 3;
// The band of the road that the rush sweeps, around the beetle's y on arrival.
constexpr float kRushAbove = 180, kRushBelow = 20;
}  // namespace

void Beetle::init() { IniInduk(); }

void Beetle::play() {
    loop("stay");
    attackCountMax = kStepsPerRush;
    // Starting at the maximum makes the first attack a rush; the rush then resets the count to 0.
    attackCount = kStepsPerRush;
    wait(kFirstRush, guarded(&Beetle::AttackBoss));
    startSpawnCycle();
}

void Beetle::AttackBoss() {
    if (attackCount == attackCountMax) {
        moveBeetleAndAttack();
        return;
    }
    boss->playThenLoop("fire1_back_stop", "attack_stop", "stay", "stay_stop");
    CreateEnemies();
    AttackEnd();
}

void Beetle::CreateEnemies() { view().MakeEnemy("small:fast", int(run().roadTop() + 30 + rnd() * 70), 0); }

void Beetle::AttackEnd() {
    attackCount += 1;
    StartBoss();
}

void Beetle::StartBoss() {
    int top = run().roadTop(), band = run().roadBottom() - top;
    // An odd count picks the lower lane, so after a rush he returns low (1), high (2), then low
    // (3) before rushing again.
    float y = float(top + 100 + (attackCount % 2 == 1 ? band - 75 : 0));
    loop("fire1_back");
    moveTo({float(Game::GAME_WIDTH - 200 - rnd() * 100), y}, kWalkBack, guarded(&Beetle::NowStay));
}

void Beetle::NowStay() {
    boss->playThenLoop("fire1_back_stop", "attack_stop", "stay", "stay_stop");
    wait(kSettle, guarded(&Beetle::AttackBoss));
}

void Beetle::moveBeetleAndAttack() {
    attackCount = 0;
    int top = run().roadTop(), band = run().roadBottom() - top;
    int lane = top + 100;
    switch (int(std::floor(rnd() * 3))) {
        case 1: lane += band - 75; break;
        case 2: lane += (band - 75) / 2; break;
        default: break;
    }
    // The target is read once, so the hero can still leave the lane during the 1.3 seconds of the
    // rush.
    float targetX = run().runHero().x;
    boss->playThenLoop("attack", "fire1", "fire1", "fire1_stop");
    moveTo({targetX, float(lane)}, kRush, guarded(&Beetle::AttackBeetle));
}

void Beetle::AttackBeetle() {
    CheckAttackBeetle();
    AttackEnd();
}

// Tests y alone: with the beetle at 400, a hero strictly between 220 and 420 loses 80 to 179
// points.
void Beetle::CheckAttackBeetle() {
    if (!run().isBossActive()) return;
    Hero& hero = run().runHero();
    if (hero.y > boss->y - kRushAbove && hero.y < boss->y + kRushBelow)
        hero.GetHp(-(80 + int(std::floor(rnd() * 100))));
}

void Beetle::cycleSummon(const std::string&, int y) { view().MakeEnemy("small:fast", y, 0); }

}  // namespace bw
