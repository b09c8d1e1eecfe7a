#include "actors/bosses/twister.h"

#include "actors/actor_clock.h"
#include "actors/bosses/boss_view.h"
#include "shell/game.h"

namespace bw {

namespace {
// The pause between attacks: from kPauseMin to kPauseMin + kPauseSpan seconds.
constexpr double kPauseMin = 0.5, kPauseSpan = 2;
// Bottles leave the funnel up to 100 points either side of its tip and 150 to 350 points above it.
constexpr float kFunnelHalfWidth = 100, kFunnelLow = 150, kFunnelSpan = 200;
// An extra bottle after the first: the draw it needs and the longest delay, in seconds.
constexpr double kSecondOdds = 0.35, kSecondDelay = 0.5;
constexpr double kThirdOdds = 0.5, kThirdDelay = 1;

void fireBottle(Point from) {
    // A late bottle may come after the fight has ended; it then has nowhere to fly.
    if (auto* v = BossView::current()) v->FireBoss("bottle", int(from.x), int(from.y));
}
}  // namespace

void Twister::init() {
    makeMovie(float(Game::GAME_WIDTH + 300), float(Game::GAME_HEIGHT - 150));
    loop("stay");
}

void Twister::play() {
    loop("run");
    StartBoss();
    startSpawnCycle();
}

void Twister::StartBoss() {
    loop("stay");
    wait(kPauseMin + rnd() * kPauseSpan, guarded(&Twister::AttackBoss));
}

void Twister::AttackBoss() {
    attack("attack", {"fire1"}, guarded(&Twister::AttackBullet), guarded(&Twister::AttackEnd));
}

Point Twister::bottleStart() const {
    float x = boss->x + float(rnd()) * 2 * kFunnelHalfWidth - kFunnelHalfWidth;
    float y = boss->y - kFunnelLow - float(rnd()) * kFunnelSpan;
    return {x, y};
}

void Twister::AttackBullet() {
    fireBottle(bottleStart());
    // The extra bottles are already in the air: they fly even if the Twister falls before they leave.
    if (rnd() > kSecondOdds) {
        Point from = bottleStart();
        waitAlways(rnd() * kSecondDelay, [from] { fireBottle(from); });
    }
    if (rnd() > kThirdOdds) {
        Point from = bottleStart();
        waitAlways(rnd() * kThirdDelay, [from] { fireBottle(from); });
    }
}

void Twister::AttackEnd() { StartBoss(); }

void Twister::cycleSummon(const std::string&, int y) { view().MakeEnemy("small:fast", y, 0); }

}  // namespace bw
