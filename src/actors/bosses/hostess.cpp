/*
 * Supplies the two attacks that LaneSwapBoss calls for after each stand, picked by an even draw.
 * Both hand AttackEnd() to attack() as the end callback, since that is what starts the walk and so
 * the next stand.
 */
#include "actors/bosses/hostess.h"

#include "actors/actor_clock.h"
#include "actors/bosses/boss_view.h"
#include "shell/game.h"

namespace bw {

namespace {
// Where the chair leaves her hand at the fire label, from the movie's origin at her feet.
constexpr Point kHand{-250, -170};
}  // namespace

void Hostess::init() {
    makeMovie(float(Game::GAME_WIDTH + 200), float(Game::GAME_HEIGHT - 200));
    loop("stay");
}

void Hostess::AttackBoss() {
    if (rnd() > 0.5)
        attack("attack", {"fire1"}, guarded(&Hostess::CreateEnemies), guarded(&Hostess::AttackEnd));
    else
        attack("attack2", {"fire2"}, guarded(&Hostess::AttackBullet), guarded(&Hostess::AttackEnd));
}

void Hostess::CreateEnemies() {
    Game::playSound("fart");
    auto flyer = [this](const char* id) {
        int y = int(boss->y + 20 + rnd() * 150);
        int x = int(boss->x - (rnd() * 200 + 60));
        view().MakeEnemy(id, y, x);
    };
    // Three or four flyers come: one of each kind for certain, a third that is a cloud about 65%
    // of the time, and a fourth on a separate draw with the same odds.
    flyer("fly:cloud:walk");
    flyer("boss:flys");
    flyer(rnd() > 0.35 ? "fly:cloud:walk" : "boss:flys");
    if (rnd() > 0.35) flyer("boss:flys");
}

void Hostess::AttackBullet() {
    fireFrom("hostess", kHand);
    Game::playSound("throw_bottle");
}

}  // namespace bw
