#include "actors/bosses/lane_swap_boss.h"

#include <cmath>

#include "actors/actor_clock.h"
#include "actors/run_view.h"
#include "shell/game.h"

namespace bw {

namespace {
constexpr double kStand = 2;
constexpr double kBeforeWalk = 1;
constexpr double kWalk = 4;
// The walk ends this far from the right edge, give or take kWalkSpread to the left.
constexpr float kWalkRight = 200, kWalkSpread = 200;
// Walk targets keep this far below the road's top edge.
constexpr int kRoadMargin = 20;
}  // namespace

void LaneSwapBoss::play() {
    loop("run");
    StartBoss();
}

void LaneSwapBoss::StartBoss() {
    loop("stay");
    wait(kStand, guarded(&LaneSwapBoss::AttackBoss));
}

int LaneSwapBoss::otherHalfY(float y, int roadTop, int roadBottom, double draw) {
    int band = roadBottom - roadTop;
    int y1 = roadTop + kRoadMargin + int(std::floor(draw * band / 2));
    return y > roadTop + band / 2.f ? y1 : y1 + band / 2;
}

void LaneSwapBoss::AttackEnd() {
    loop("stay");
    wait(kBeforeWalk, guarded(&LaneSwapBoss::runLoop));
    ty1 = otherHalfY(boss->y, run().roadTop(), run().roadBottom(), rnd());
    walkTo_ = {float(Game::GAME_WIDTH) - kWalkRight - float(rnd()) * kWalkSpread, float(ty1)};
    wait(kBeforeWalk, guarded(&LaneSwapBoss::walk));
}

void LaneSwapBoss::runLoop() { BetweenAnim("run", "run_stop"); }

void LaneSwapBoss::walk() { moveTo(walkTo_, kWalk, guarded(&LaneSwapBoss::StartBoss)); }

void LaneSwapBoss::BetweenAnim(const std::string& f1, const std::string& f2) {
    boss->loopBetweenFrames(f1, f2);
}

}  // namespace bw
