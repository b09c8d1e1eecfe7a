/*
 * Links each attack to the next by a run whose arrival calls the subclass's AttackBoss().
 */
#include "actors/bosses/spot_runner.h"

#include "actors/actor_clock.h"
#include "actors/run_view.h"
#include "shell/game.h"

namespace bw {

namespace {
constexpr double kSpotRun = 2;
}  // namespace

void SpotRunner::StartBoss() {
    int top = run().roadTop(), band = run().roadBottom() - top;
    // On a road from 300 to 600, y falls between 400 and 525.
    Point spot{float(Game::GAME_WIDTH - 150 - rnd() * 200), float(top + 100 + rnd() * (band - 175))};
    loop("run");
    moveTo(spot, kSpotRun, guarded(&SpotRunner::AttackBoss));
}

}  // namespace bw
