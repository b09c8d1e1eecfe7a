/*
 * Each attack is an even draw between two animations, and the fire label of the chosen one spawns
 * its own group. Both end in the inherited AttackEnd.
 */
#include "actors/bosses/voodoo.h"

#include "actors/actor_clock.h"
#include "actors/bosses/boss_view.h"
#include "actors/run_view.h"
#include "shell/game.h"

namespace bw {

namespace {
// Each wave brings this many of each kind.
constexpr int kWaveEach = 3;
}  // namespace

void Voodoo::init() {
    makeMovie(float(Game::GAME_WIDTH + 370), float(Game::GAME_HEIGHT - 200));
    loop("stay");
}

void Voodoo::AttackBoss() {
    Game::playSound("smoke");
    if (rnd() > 0.5)
        attack("attack", {"fire1"}, guarded(&Voodoo::CreateEnemies), guarded(&Voodoo::AttackEnd));
    else
        attack("attack2", {"fire2"}, guarded(&Voodoo::CreateEnemies2), guarded(&Voodoo::AttackEnd));
}

void Voodoo::CreateEnemies() {
    auto beside = [this](const char* id) {
        // The squad stands up to 150 points below and to the left of the boss's position.
        int y = int(boss->y + rnd() * 150);
        int x = int(boss->x - rnd() * 150);
        view().MakeEnemy(id, y, x);
    };
    if (rnd() > 0.6) beside("walk:shield");
    beside("small:fast");
    // One fast zombie is certain, a second comes in about 23 draws of 100, so the squad numbers
    // one to three.
    if (rnd() > 0.77) beside("small:fast");
}

void Voodoo::CreateEnemies2() {
    auto upTheRoad = [](const char* id) {
        int y = int(run().roadTop() + 30 + rnd() * 300);
        // 100 to 300 points past the right edge.
        int x = int(Game::GAME_WIDTH + 100 + rnd() * 200);
        view().MakeEnemy(id, y, x);
    };
    for (int i = 0; i < kWaveEach; ++i) upTheRoad("small:explode");
    for (int i = 0; i < kWaveEach; ++i) upTheRoad("small:fast");
}

}  // namespace bw
