#include "actors/bosses/pianist.h"

#include <array>

#include "actors/actor_clock.h"
#include "actors/bosses/boss_view.h"
#include "actors/run_view.h"
#include "shell/game.h"

namespace bw {

namespace {
constexpr double kEntry = 1;

struct Throw {
    const char* kind;
    Point from;  // from the movie's origin: where the lid lets it out
};
// The n-th chord of an attack throws the n-th of these; chords past the fifth throw nothing.
constexpr std::array<Throw, 5> kThrows = {{{"piano1", {-190, -360}},
                                           {"piano2", {-190, -360}},
                                           {"piano3", {-21, -330}},
                                           {"piano4", {-150, -290}},
                                           {"piano5", {-130, -360}}}};
}  // namespace

void Pianist::init() { IniInduk(); }

void Pianist::play() {
    loop("run");
    moveTo({float(Game::GAME_WIDTH - 200), boss->y}, kEntry, guarded(&Pianist::AttackBoss));
    startSpawnCycle();
}

void Pianist::AttackBoss() {
    attack("attack", {"fire1"}, guarded(&Pianist::AttackBullet), guarded(&Pianist::AttackEnd));
}

void Pianist::AttackBullet() {
    attackCount += 1;
    Game::playSound("egg");
    if (attackCount > int(kThrows.size())) return;
    const Throw& t = kThrows[std::size_t(attackCount - 1)];
    fireFrom(t.kind, t.from);
}

void Pianist::AttackEnd() {
    attackCount = 0;
    StartBoss();
}

void Pianist::cycleSummon(const std::string&, int y) {
    view().MakeEnemy("small:fast", y, 0);
    view().MakeEnemy("small:fast", int(run().roadTop() + 30 + rnd() * 70), 0);
}

}  // namespace bw
