#include "actors/bosses/zombie_train.h"

#include <cmath>

#include "actors/actor_clock.h"
#include "actors/bosses/boss_view.h"
#include "actors/run_view.h"
#include "shell/game.h"

namespace bw {

namespace {
constexpr int kCars = 6;
// The train rams when its front buffer reaches the hero: its movie then stands this far right of him.
constexpr int kRamOffset = 80;
constexpr double kStop = 3;
constexpr double kFirstApproach = 25;
// Each lost cart makes the next approach this much shorter.
constexpr double kQuicker = 4;
constexpr double kBackOff = 4;
constexpr int kOpeningZombies = 5;

// A cart falls when the hit points drop below `below` per cent while the phase is `phase`; the hit box
// and the damage numbers then move back to `hitX`, and the front of the train reaches the hero when
// its movie stands at heroX + `ramFromHero`.
struct CarStep {
    double below;
    int phase;
    float hitX;
    int ramFromHero;
};
constexpr CarStep kCarSteps[] = {
    {80, 1, 145, 5}, {65, 2, 222, -72}, {50, 3, 300, -150}, {35, 4, 365, -215}, {17, 5, 460, -310},
};

std::string carName(int n) { return "z" + std::to_string(n); }
}  // namespace

void ZombieTrain::init() {
    makeMovie(float(Game::GAME_WIDTH + 300), float(Game::GAME_HEIGHT - 200));
    boss->goTo(0).playChildrenOnly();
    playCars("stay");
}

void ZombieTrain::playCars(const std::string& label) {
    for (int n = 1; n <= kCars; ++n)
        if (auto car = childMovie(*boss, carName(n))) car->loopBetweenFrames(label, label + "_stop");
}

void ZombieTrain::play() {
    Game::playSound("train");
    int ramX = run().homeX() + kRamOffset;
    tx1 = int(boss->x) - ramX;
    playCars("run");
    approach(float(ramX), kFirstApproach);
    for (int i = 0; i < kOpeningZombies; ++i) {
        std::string id = rnd() > 0.5 ? "13" : "14";
        view().MakeEnemy(id, run().roadTop() + 50 + 50 * i, Game::GAME_WIDTH + 100 + 50 * i);
    }
    startSpawnCycle();
}

void ZombieTrain::approach(float x, double seconds) {
    wait(kStop, guard([x, seconds](Boss& b) {
             auto& t = static_cast<ZombieTrain&>(b);
             t.moveTo({x, t.boss->y}, seconds, t.guarded(&ZombieTrain::ram));
         }));
}

void ZombieTrain::ram() { HitHero(true); }

// The train comes on until its front reaches the hero, however many carts it has lost.
// Every approach after a ram ends at the same place, whichever carts are left (those that follow a
// lost cart come closer).
void ZombieTrain::StartBoss() {
    approach(float(run().homeX() + kRamOffset), kFirstApproach - statusHp * kQuicker);
}

void ZombieTrain::backOffAfterRam() {
    int ramX = run().homeX() + kRamOffset;
    int d = Game::GAME_WIDTH - 200 - ramX;
    tx1 = int(ramX + d / 5.0 * 4.5 - statusHp * 70);
    moveTo({float(ramX + tx1 / 2.0), boss->y}, kBackOff, guarded(&ZombieTrain::StartBoss));
}

void ZombieTrain::phaseStep() {
    for (const CarStep& step : kCarSteps)
        if (statusHp == step.phase && hp < hpMax / 100.0 * step.below) {
            statusHp = step.phase + 1;
            loseCar(step.phase, step.hitX, run().homeX() + step.ramFromHero);
        }
    // The next cart to fall flashes on every hit; the locomotive never falls.
    if (statusHp < kCars)
        if (auto next = boss->getChildByName(carName(statusHp))) DrawFilter(next.get());
}

void ZombieTrain::loseCar(int car, float hitX, int ramPoint) {
    auto cart = boss->getChildByName(carName(car));
    if (!cart) return;
    view().AddEffects(int(cart->x + boss->x), int(cart->y + boss->y));
    cart->removeFromParent();
    cart->dispose();
    if (auto hit = boss->getChildByName("hit")) hit->x = hitX;
    showDamageXY.x = hitX;
    // Wider than the movie's tweens: an approach waits out its 3 s stop as a wait of the cycle, and
    // one still waiting would start beside the new one and take the train over.
    cancelSteps();
    approach(float(ramPoint), kFirstApproach * (boss->x - float(ramPoint)) / tx1);
}

void ZombieTrain::cycleSummon(const std::string& drawnId, int y) {
    view().MakeEnemy(drawnId, y, 0);
    if (rnd() > 0.66) {
        int row = int(std::floor(rnd() * 3.5));
        view().FireBoss("train", Game::GAME_WIDTH + 100, run().roadTop() + 30 + 100 * row);
        Game::playSound("train");
    } else if (rnd() > 0.5) {
        Game::playSound("sheep");
    }
}

}  // namespace bw
