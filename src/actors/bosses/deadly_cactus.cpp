#include "actors/bosses/deadly_cactus.h"

#include <algorithm>
#include <cmath>

#include "actors/actor_clock.h"
#include "actors/bosses/boss_view.h"
#include "actors/run_view.h"
#include "shell/game.h"

namespace bw {

namespace {
constexpr double kEntry = 6;
// A second flower comes on a draw above this, 1 to 2 s after the first.
constexpr double kSecondFlower = 0.52;
constexpr double kWanderAfter = 1;
constexpr double kGrowth = 1;
constexpr int kFlowerHp = 440;
constexpr int kLastStep = 3;
// A flower that has struck lies wilted this long before it goes.
constexpr double kWiltSeconds = 3;
constexpr double kDeathDelay = 0.5;
constexpr const char* kFlower = "caatus_flower_mc";
constexpr const char* kNeedles = "cactus_needle_attack2_mc";

std::string stepLabel(int step) { return "step" + std::to_string(step); }

// Plays one growth step of a flower and then holds it while its nested movies sway.
void playStep(Movie& flower, int step) {
    std::weak_ptr<DisplayObject> weak = flower.weak_from_this();
    flower.playLabelToFunc(stepLabel(step), stepLabel(step) + "_stop", [weak](const MovieCallbackArg&) {
        if (auto f = std::static_pointer_cast<Movie>(weak.lock())) f->playChildrenOnly();
    });
}
}  // namespace

void DeadlyCactus::init() {
    makeMovie(float(Game::GAME_WIDTH + 300), float(Game::GAME_HEIGHT - 200));
    loop("stay");
}

void DeadlyCactus::play() {
    loop("run");
    moveTo({float(Game::GAME_WIDTH - 200), boss->y}, kEntry, guarded(&DeadlyCactus::StartBoss));
    startSpawnCycle();
}

void DeadlyCactus::cycleSummon(const std::string&, int y) { view().MakeEnemy("boss:flys", y, 0); }

void DeadlyCactus::StartBoss() {
    loop("stay");
    CreateEnemies();
    // The second flower is not a step of the wander: a needle strike leaves it to come.
    if (rnd() > kSecondFlower) waitAlways(1 + rnd(), guarded(&DeadlyCactus::CreateEnemies));
    wait(kWanderAfter, guarded(&DeadlyCactus::AttackEnd));
}

void DeadlyCactus::AttackEnd() {
    loop("run");
    int home = Game::GAME_HEIGHT - 200;
    ty1 = boss->y > float(home) ? home - int(std::floor(rnd() * 65)) : home + int(std::floor(rnd() * 65));
    double seconds = 3 + rnd();
    Point to{float(Game::GAME_WIDTH - 200 - rnd() * 100), float(ty1)};
    moveTo(to, seconds, guarded(&DeadlyCactus::StartBoss));
}

void DeadlyCactus::CreateEnemies() {
    int top = run().roadTop(), band = run().roadBottom() - top;
    auto flower = gameMovie(kFlower);
    flower->x = float(Game::GAME_WIDTH - 450 - rnd() * 200);
    flower->y = float(top + 80 + rnd() * (band - 220));
    flower->tmpObj = ExtraTarget{.hp = kFlowerHp, .step = 1};
    addChild(flower);
    note("flower", int(flower->x), int(flower->y));
    playStep(*flower, 1);
    std::weak_ptr<Movie> weak = flower;
    waitAlways(kGrowth, guard([weak](Boss& b) { static_cast<DeadlyCactus&>(b).growCactus(weak); }));
    additionalHitsArr.push_back(flower);
    // A lower flower stands in front of a higher one, and every flower in front of the cactus.
    std::ranges::sort(additionalHitsArr, std::greater{}, [](const auto& m) { return m->y; });
    for (auto it = additionalHitsArr.rbegin(); it != additionalHitsArr.rend(); ++it) addChild(*it);
}

void DeadlyCactus::growCactus(const std::weak_ptr<Movie>& weak) {
    auto flower = weak.lock();
    if (!flower) return;
    auto* target = std::any_cast<ExtraTarget>(&flower->tmpObj);
    // Shot down: it is gone from the road.
    if (!target || target->hp <= 0) return;
    target->step += 1;
    if (target->step <= kLastStep) {
        playStep(*flower, target->step);
        waitAlways(kGrowth, guard([weak](Boss& b) { static_cast<DeadlyCactus&>(b).growCactus(weak); }));
        return;
    }
    std::erase(additionalHitsArr, flower);
    flower->dropCallbacks();
    flower->stopLoopingBetweenFrames();
    flower->goTo("death").playOnce();
    runTweens().delayedCall(
        kWiltSeconds,
        [weak] {
            if (auto f = weak.lock()) {
                f->removeFromParent();
                f->dispose();
            }
        },
        weak);
    AttackBoss(int(flower->y));
}

void DeadlyCactus::AttackBoss(int flowerY) {
    // The strike stops the wander where it is; a strike still running is replaced.
    cancelSteps();
    Movie& needles = strikeOverlay(kNeedles, *this);
    needles.x = boss->x;
    needles.y = float(flowerY);
    attackBossY = float(flowerY);
    note("needles", int(boss->x), flowerY);
    attack("attack", {"fire1"}, guarded(&DeadlyCactus::DamageToHero), guarded(&DeadlyCactus::AttackEnd));
}

void DeadlyCactus::dies() {
    // The cactus stops where it stands, keels over, and is gone half a second later.
    cancelSteps();
    boss->dropCallbacks();
    boss->stopLoopingBetweenFrames();
    boss->goTo("death").playOnce();
    std::weak_ptr<DisplayObject> self = weak_from_this();
    waitAlways(kDeathDelay, [self] {
        if (auto s = self.lock()) static_cast<DeadlyCactus&>(*s).DeathBoss();
    });
}

}  // namespace bw
