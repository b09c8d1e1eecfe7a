#include "actors/bosses/big_dude.h"

#include <array>
#include <cmath>

#include "actors/actor_clock.h"
#include "actors/bosses/boss_view.h"
#include "actors/hero.h"
#include "actors/run_view.h"
#include "engine/image.h"
#include "movie/animation_library.h"
#include "movie/movie_creator.h"
#include "shell/game.h"

namespace bw {

namespace {
constexpr double kFirstAttack = 1, kBetweenAttacks = 5;
// The fist lands this long after the swing.
constexpr double kFistFall = 1;
// The lane mark of the fist, above the hero's feet at the swing.
constexpr float kFistMark = 50;
constexpr int kTeeth = 7;

// A tooth phase: below `percent` of his hit points while the phase is `from` (0: any), the phase
// becomes `to` and the teeth up to `to` - 1 are gone.
struct ToothPhase {
    int percent, from, to;
};
constexpr std::array<ToothPhase, kTeeth> kToothPhases{{
    {85, 1, 2},
    {70, 2, 3},
    {55, 3, 4},
    {40, 4, 5},
    {30, 5, 6},
    {15, 6, 7},
    {5, 0, 8},
}};

std::string tooth(int n) { return "tooth" + std::to_string(n); }
}  // namespace

void BigDude::init() {
    makeMovie(float(Game::GAME_WIDTH + 350), float(Game::GAME_HEIGHT - 150));
    loop("stay");
}

void BigDude::play() {
    boss->x = float(Game::GAME_WIDTH - 70);
    wait(kFirstAttack, guarded(&BigDude::AttackBoss));
}

void BigDude::AttackBoss() {
    if (rnd() > 0.5) {
        Game::playSound("zomb");
        attack("attack", {"fire1"}, guarded(&BigDude::CreateEnemies), guarded(&BigDude::AttackEnd));
    } else {
        fist();
    }
}

void BigDude::fist() {
    // A swing already made still lands, even if he dies before it does.
    waitAlways(kFistFall, whileAlive<BigDude>(*this, [](BigDude& b) { b.DamageToHero_bigBoss(); }));
    attack(
        "attack2", {}, [] {}, guarded(&BigDude::AttackEnd));
    Hero& hero = run().runHero();
    Movie& hand = strikeOverlay("big_fist_2_mc", *boss);
    Point at = inFigure({hero.x, hero.y});
    hand.x = at.x;
    hand.y = at.y;
    attackBossY = hero.y - kFistMark;
    note("fist", int(hero.x), int(hero.y));
}

void BigDude::CreateEnemies() {
    int x = int(boss->x), y = int(boss->y);
    view().MakeEnemy("walk:shield", y - 100, x - 300);
    view().MakeEnemy("walk:shield", y - 120, x - 280);
    view().MakeEnemy("walk:shield", y - 90, x - 320);
    view().MakeEnemy("fly:cloud:walk", y - 120, x - 280);
    view().MakeEnemy("boss:flys", y - 120, x - 280);
    view().MakeEnemy("walk:strong", y - 140, x - 260);
}

void BigDude::AttackEnd() {
    loop("stay");
    wait(kBetweenAttacks, guarded(&BigDude::AttackBoss));
}

int toothPhase(int statusHp, int hp, int hpMax) {
    for (const ToothPhase& phase : kToothPhases)
        if (hp < hpMax / 100.0 * phase.percent && (phase.from == 0 || statusHp == phase.from))
            statusHp = phase.to;
    return statusHp;
}

void BigDude::phaseStep() {
    statusHp = toothPhase(statusHp, hp, hpMax);
    for (int n = 1; n < statusHp; ++n) loseTooth(n);
    if (auto next = boss->getChildByName(tooth(statusHp))) DrawFilter(next.get());
}

void BigDude::loseTooth(int n) {
    auto t = boss->getChildByName(tooth(n));
    if (!t) return;
    // The loose tooth is a plain picture of the same symbol, dropped from where the tooth sat.
    auto loose = Game::_movieCreator->library().createImage(n == 4 ? "bd_tooth_gold" : "bd_tooth");
    Point at = fromFigure({t->x, t->y});
    loose->x = at.x;
    loose->y = at.y;
    loose->scaleX = boss->scaleX;
    loose->scaleY = boss->scaleY;
    loose->setRotation(t->rotation());
    loose->touchable = false;
    t->removeFromParent();
    t->dispose();
    addChild(loose);
    // Each tooth has its own fall (no draw of the random source, so the fight's draws stay as they are).
    float ground = boss->y - 10 + float(n % 3) * 10;
    runTweens().to(loose, 0.6,
                   {.to = {{TweenProp::Y, ground},
                           {TweenProp::X, loose->x - 40 - float(n) * 9},
                           {TweenProp::Rotation, -6.f - float(n)}},
                    .ease = Ease::QuadIn});
    runTweens().to(loose, 0.4,
                   {.to = {{TweenProp::Alpha, 0}},
                    .delay = 0.8,
                    .onComplete = [w = std::weak_ptr<DisplayObject>(loose)] {
                        if (auto l = w.lock()) l->removeFromParent();
                    }});
}

}  // namespace bw
