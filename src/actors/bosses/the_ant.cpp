/*
 * Alternates summoning with throwing, with statusRun holding the current mode. AttackBoss() reads
 * it at every attack, and AttackEnd() hands burstEnd() two ways on: attack again from the same
 * place, or switch mode and take SpotRunner's run, which leads back to AttackBoss().
 */
#include "actors/bosses/the_ant.h"

#include "actors/actor_clock.h"
#include "actors/bosses/boss_view.h"
#include "actors/run_view.h"
#include "shell/game.h"

namespace bw {

namespace {
constexpr double kEntry = 1;
constexpr int kBurst = 3;
// Where the eggs hatch behind her, and the claw that flings the pin, from the movie's origin.
constexpr Point kEgg{100, 0}, kSecondEgg{120, 20};
constexpr Point kClaw{-312, -160};
}  // namespace

void TheAnt::init() { IniInduk(); }

void TheAnt::play() {
    loop("run");
    statusRun = kSummons;
    attackCountMax = kBurst;
    moveTo({float(Game::GAME_WIDTH - 200), boss->y}, kEntry, guarded(&TheAnt::AttackBoss));
}

void TheAnt::AttackBoss() {
    if (statusRun == kSummons)
        attack("attack", {"fire1"}, guarded(&TheAnt::CreateEnemies), guarded(&TheAnt::AttackEnd));
    else
        attack("attack2", {"fire2"}, guarded(&TheAnt::AttackBullet), guarded(&TheAnt::AttackEnd));
}

void TheAnt::CreateEnemies() {
    // MakeEnemy() takes y before x. With her at (1000, 500) the first walker appears at (1100,
    // 500) and the second, on half the draws, at (1120, 520).
    view().MakeEnemy("small:walk", int(boss->y + kEgg.y), int(boss->x + kEgg.x));
    if (rnd() > 0.5) view().MakeEnemy("small:walk", int(boss->y + kSecondEgg.y), int(boss->x + kSecondEgg.x));
}

void TheAnt::AttackBullet() {
    Game::playSound("egg");
    fireFrom("heart", kClaw);
}

void TheAnt::AttackEnd() {
    burstEnd(kBurst, guarded(&TheAnt::AttackBoss), guard([](Boss& b) {
                 auto& ant = static_cast<TheAnt&>(b);
                 // The mode flips before StartBoss(), so the attack on arrival is already the
                 // other kind.
                 ant.statusRun = ant.statusRun == kSummons ? kHearts : kSummons;
                 ant.StartBoss();
             }));
}

}  // namespace bw
