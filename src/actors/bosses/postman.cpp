#include "actors/bosses/postman.h"

#include <cmath>

#include "actors/actor_clock.h"
#include "actors/bosses/boss_view.h"
#include "actors/run_view.h"
#include "shell/game.h"

namespace bw {

namespace {
constexpr double kEntry = 1;
constexpr double kStand = 2;
constexpr int kFirstBurst = 3;
// The crowd he brings along: zombies in a rising line behind the right edge, this far apart.
constexpr int kEscort = 5, kEscortStep = 50;
// The throwing hand at the fire label, from the movie's origin at his feet.
constexpr Point kHand{-70, -480};
}  // namespace

void Postman::init() {
    makeMovie(float(Game::GAME_WIDTH + 150), float(Game::GAME_HEIGHT - 50));
    loop("stay");
}

void Postman::play() {
    attackCountMax = kFirstBurst;
    loop("run");
    moveTo({float(Game::GAME_WIDTH - 140), boss->y}, kEntry, guarded(&Postman::StartBoss));
    int top = run().roadTop();
    for (int i = 0; i < kEscort; ++i) {
        std::string id = rnd() > 0.5 ? "13" : "14";
        view().MakeEnemy(id, top + 50 + kEscortStep * i, Game::GAME_WIDTH + 100 + kEscortStep * i);
    }
    startSpawnCycle();
}

void Postman::cycleSummon(const std::string& drawnId, int y) {
    view().MakeEnemy(drawnId, y, 0);
    if (rnd() > 0.66) Game::playSound("sheep");
}

void Postman::StartBoss() {
    loop("stay");
    wait(kStand, guarded(&Postman::AttackBoss));
}

void Postman::AttackBoss() {
    attack("attack", {"fire1"}, guarded(&Postman::AttackBullet), guarded(&Postman::AttackEnd));
}

void Postman::AttackBullet() { fireFrom("post", kHand); }

void Postman::AttackEnd() {
    burstEnd(int(std::floor(rnd() * 2 + 1)), guarded(&Postman::AttackBoss), guarded(&Postman::StartBoss));
}

}  // namespace bw
