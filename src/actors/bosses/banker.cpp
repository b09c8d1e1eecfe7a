#include "actors/bosses/banker.h"

#include <cmath>

#include "actors/actor_clock.h"
#include "actors/bosses/boss_view.h"
#include "actors/run_view.h"
#include "movie/animation_library.h"
#include "movie/movie_creator.h"
#include "shell/game.h"

namespace bw {

namespace {
// Steps with a summon before the ram.
constexpr int kSteps = 8;
// Each step stands this long with the door shut, then walks as long.
constexpr double kStand = 4, kWalk = 4, kDash = 1;
// Where the walks end, counted back from the hero's place.
constexpr int kStopShort = 390;
// The loot falls this far in front of him.
constexpr int kLootAhead = 250;
// A ricochet's sparks grow and fade this fast.
constexpr double kSparkSeconds = 0.15;
constexpr float kSparkFrom = 0.5f, kSparkTo = 1.3f;

int laneY() { return Game::GAME_HEIGHT - 200 + int(std::floor(rnd() * 100 - 50)); }
}  // namespace

// His "hit" box is drawn over the safe's front (x -115 to 35), where the door takes the shots.
void Banker::init() {
    makeMovie(float(Game::GAME_WIDTH + 300), float(Game::GAME_HEIGHT - 200));
    shutDoor();
}

void Banker::play() {
    attackCount = 0;
    attackCountMax = kSteps;
    tx1 = int(boss->x);
    safeBossDist = (boss->x - float(run().homeX() + kStopShort)) / kSteps;
    StartBoss();
}

// The door slams at every step, also the first after the intro, when it is shut already.
void Banker::shutDoor() {
    note("door", int(boss->x), int(boss->y));
    boss->playThenLoop("stay", "door", "door", "door_stop");
    doorShut = true;
}

void Banker::StartBoss() {
    shutDoor();
    attackCount += 1;
    if (attackCount <= attackCountMax) {
        CreateEnemies();
        wait(kStand, guarded(&Banker::walk));
    } else {
        wait(kStand, guarded(&Banker::dash));
    }
    wait(kStand, guarded(&Banker::BetweenAnim));
}

void Banker::walk() { moveTo({boss->x - safeBossDist, float(laneY())}, kWalk, guarded(&Banker::StartBoss)); }

void Banker::dash() { moveTo({boss->x - safeBossDist, boss->y}, kDash, guarded(&Banker::ram)); }

void Banker::ram() {
    boss->playThenLoop("ram", "ram_stop", "run", "run_stop");
    HitHero(false, true);
}

void Banker::BetweenAnim() {
    if (statusHp != 1) return;
    doorShut = false;
    boss->playThenLoop("door_stop", "stay_stop", "run", "run_stop");
}

void Banker::CreateEnemies() {
    if (statusHp != 1) return;
    int top = run().roadTop(), band = run().roadBottom() - top;
    auto summon = [&](const std::string& id) {
        int x = int(Game::GAME_WIDTH + 50 + rnd() * 100);
        int y = int(top + 100 + rnd() * band / 2);
        view().MakeEnemy(id, y, x);
    };
    summon(rnd() > 0.5 ? "walk:fire1" : "walk:fire2");
    summon("small:walk");
    summon("small:walk");
}

void Banker::Hit(std::optional<Weapon> type, int tx, int ty, Movie* additionalHit) {
    bool bullet = type && (*type == Weapon::Revolver || *type == Weapon::Machingun);
    if (!death && doorShut && bullet && tx != 0 && ty != 0) {
        auto spark = Game::_movieCreator->library().createImage("bk_spark");
        Point at = inFigure({float(tx), float(ty)});
        spark->x = at.x;
        spark->y = at.y;
        spark->scaleX = spark->scaleY = kSparkFrom;
        spark->touchable = false;
        boss->addChild(spark);
        runTweens().to(spark, kSparkSeconds,
                       {.to = {{TweenProp::Scale, kSparkTo}, {TweenProp::Alpha, 0}},
                        .onComplete = [w = std::weak_ptr<DisplayObject>(spark)] {
                            if (auto s = w.lock()) s->removeFromParent();
                        }});
    }
    Boss::Hit(type, tx, ty, additionalHit);
}

void Banker::dies() {
    statusHp = 2;
    DeathBoss();
}

void Banker::deathLook() {
    Game::playSound("exp");
    boss->stopLoopingBetweenFrames();
    // The death has dropped every other callback; this one is the loot's and outlives `death`.
    boss->playLabelToFunc(
        "death", "death_stop",
        [fn = whileAlive<Banker>(*this, [](Banker& b) { b.dropLoot(); })](const MovieCallbackArg&) { fn(); });
}

void Banker::dropLoot() {
    int x = int(boss->x) - kLootAhead, y = int(boss->y);
    view().MakeGem(x, y);
    view().MakeGem(x, y);
    view().MakeCoin(x, y, int(std::floor(5 + rnd() * 5)));
    for (int packs = 0; packs < 3 + int(std::floor(rnd() * 4)); ++packs) view().MakeHealth(x, y);
    boss->goTo("death2").playOnce();
}

}  // namespace bw
