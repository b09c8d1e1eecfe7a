/*
 * Builds the shots that fly in a run and starts their tweens. Each make() creates its object, sets
 * picture, start and damage from a table row or a switch, then launches it. Enemy and boss shots
 * go through fly(), which reports to the run's EndEnemyBullet either on touching the hero or at
 * the end of the path. The hero's rocket has its own curved tween and borrows its picture from the
 * run's pool until RemoveBullet returns it. The current run is looked up at each use, since it is
 * null outside a run.
 */
#include "actors/projectiles.h"

#include <array>
#include <cmath>

#include "actors/actor_clock.h"
#include "actors/enemy.h"
#include "actors/hero.h"
#include "actors/run_view.h"
#include "shell/game.h"

namespace bw {

void Projectile::show(const std::string& symbol, float scale) {
    picture_ = gameMovie(symbol);
    picture_->name = "movie";
    picture_->scaleX = picture_->scaleY = scale;
    addChild(picture_);
}

// The tween needs shared_from_this(), so the projectile must already be owned by a shared_ptr; the
// make() functions create it that way before calling here.
void Projectile::fly(double seconds, Point to, std::optional<Point> via, std::optional<float> spinDegrees,
                     bool lands, bool sweeps) {
    TweenVars v{.ease = Ease::Linear};
    if (via)
        v.curve = {*via, to};
    else
        v.to = {{TweenProp::X, to.x}, {TweenProp::Y, to.y}};
    // A sweeping shot is tested at each tween update against a box around the hero, whose origin
    // is at his feet. With him at (200, 500) it hits while x is between 170 and 240 and y between
    // 340 and 500, edges excluded.
    if (sweeps)
        v.onUpdate = whileAlive<Projectile>(*this, [](Projectile& p) {
            if (RunView* run = RunView::current()) {
                Hero& h = run->runHero();
                if (p.x > h.x - 30 && p.x < h.x + 40 && p.y > h.y - 160 && p.y < h.y)
                    run->EndEnemyBullet(p, true);
            }
        });
    // Reaching the end also goes to the run, so a shot that met nobody is still ended there;
    // `lands` alone decides whether that end hurts.
    v.onComplete = whileAlive<Projectile>(*this, [lands](Projectile& p) {
        if (RunView* run = RunView::current()) run->EndEnemyBullet(p, lands);
    });
    runTweens().to(shared_from_this(), seconds, std::move(v));
    // The spin is a second tween of the same length and ease, so the turn finishes together with
    // the flight. A spin of -45 degrees becomes about -0.785 radians.
    if (spinDegrees)
        runTweens().to(
            shared_from_this(), seconds,
            {.to = {{TweenProp::Rotation, *spinDegrees * 3.14159265f / 180.f}}, .ease = Ease::Linear});
}

namespace {

// The offset runs from the enemy's position to the shot's start, and an empty spin means no
// rotation tween.
struct ThrowRow {
    EnemyShot kind;
    const char* picture;
    int d;
    Point offset;
    bool curved;
    double seconds;
    std::optional<float> spin;
};
// Rows are found by kind, so their order is free except for the first, which serves any kind
// without a row.
const ThrowRow kThrows[] = {
    {EnemyShot::Fork, "bullet_forks", 10, {-139, -135}, true, 0.6, -45},
    {EnemyShot::Head, "bullet_head", 12, {-110, -97}, true, 0.75, -360},
    {EnemyShot::Falx, "bullet_falx", 12, {-176, -139}, true, 0.75, -360},
    {EnemyShot::Woman, "bullet_woman", 10, {-41, -91}, false, 1, -360},
    {EnemyShot::Feather, "bullet_feather", 12, {-41, -91}, false, 1, -360},
    {EnemyShot::Raven, "bullet_raven", 12, {-41, -91}, false, 1, std::nullopt},
    {EnemyShot::Rocket, "bullet_rocket", 18, {-41, -91}, false, 1, -360},
    {EnemyShot::Bullet, "bullet_bullet", 9, {-48, -192}, false, 0.75, std::nullopt},
};

}  // namespace

// The target is fixed at launch, 10 points right of the hero's origin and 90 above his feet, and
// does not follow him later. A fork from an enemy at (900, 500) starts at (761, 365) and bends
// through (691, 265).
std::shared_ptr<EnemyBullet> EnemyBullet::make(const Enemy& enemy) {
    auto b = std::make_shared<EnemyBullet>();
    const ThrowRow* row = &kThrows[0];
    for (const ThrowRow& r : kThrows)
        if (r.kind == enemy.attackType) row = &r;
    b->show(row->picture);
    b->damage = row->d;
    b->x = enemy.x + row->offset.x;
    b->y = enemy.y + row->offset.y;
    RunView* run = RunView::current();
    Point target{run ? run->runHero().x + 10 : 0, run ? run->runHero().y - 90 : 0};
    std::optional<Point> via;
    if (row->curved) via = Point{b->x - 70, b->y - 100};
    // This kind fades in during the first 0.3 of its 0.75 seconds of flight.
    if (row->kind == EnemyShot::Bullet) {
        b->alpha = 0;
        runTweens().to(b, 0.3, {.to = {{TweenProp::Alpha, 1}}});
    }
    b->fly(row->seconds, target, via, row->spin, true, false);
    return b;
}

namespace {
// The order must match BossShot, because parseBossShot casts the index found here straight to the
// enum.
constexpr std::array<std::string_view, 15> kBossShots = {
    "bottle", "post",   "induk",  "hostess", "heart", "piano1",   "piano2",   "piano3",
    "piano4", "piano5", "bullet", "train",   "music", "revolver", "machingun"};
}  // namespace

// The text must match exactly, case included; anything else gives an empty result.
std::optional<BossShot> parseBossShot(std::string_view text) {
    for (std::size_t i = 0; i < kBossShots.size(); ++i)
        if (kBossShots[i] == text) return BossShot(i);
    return std::nullopt;
}

std::shared_ptr<BossBullet> BossBullet::make(BossShot type, int tx, int ty) {
    auto b = std::make_shared<BossBullet>();
    b->x = float(tx);
    b->y = float(ty);
    b->damage = 15;
    RunView* run = RunView::current();
    float hx = run ? run->runHero().x : 0, hy = run ? run->runHero().y : 0;
    float roadY = run ? float(run->roadTop()) : 0, roadEndY = run ? float(run->roadBottom()) : 0;
    // Whole numbers from `from` up to from + span - 1 while rnd() stays below 1: roll(80, 80)
    // gives 80 to 159.
    auto roll = [](int from, int span) { return from + int(std::floor(rnd() * span)); };
    // A sweep keeps its starting row and runs far past the left edge, so it hurts only by touching
    // the hero on the way.
    Point sweep{-1000, float(ty)};
    Point arcEnd{-100, float(ty) + 150};
    // The arc bends halfway between shot and hero: from x 900 with the hero at 200, the bend is at
    // 550, 80 points above the start.
    Point arcVia{hx + (tx - hx) / 2, float(ty) - 80};
    switch (type) {
        case BossShot::Bottle: {
            static const char* const kBottles[] = {"bottle1_1", "bottle2_1", "bottle3_1", "bottle4_1",
                                                   "bottle6_1"};
            // The roll is a position in the list, not a picture number, as the names skip from
            // bottle4 to bottle6. The clamp keeps the index inside the array.
            b->show(kBottles[std::clamp(int(std::floor(rnd() * 5 + 1)), 1, 5) - 1], 0.6f);
            Game::playSound("throw_bottle");
            b->damage = 42;
            b->damageBoss = true;
            Point via{tx - 30 - float(rnd() * 60), ty - 50 - float(rnd() * 150)};
            // The bottle comes down at the hero's x but at a random height. With the road from 400
            // to 600 it lands between 500 and 600.
            Point to{hx, roadY + 100 + float(rnd() * (roadEndY - roadY) / 2)};
            float spin = -270 * float(rnd() * 3);
            b->fly(1.2 + rnd() * 0.7, to, via, spin, true, false);
            break;
        }
        case BossShot::Post:
            b->show("bullet_postman");
            b->damage = 68;
            b->fly(0.9, {hx + 30, hy - 80}, Point{tx - 70.f, ty - 20.f}, -270, true, false);
            break;
        case BossShot::Induk:
            b->show("bullet_turkey");
            b->damage = 33;
            b->hp = 2;
            b->fly(1.9, sweep, std::nullopt, std::nullopt, false, true);
            break;
        case BossShot::Hostess:
            b->show("bullet_bigmama");
            b->damage = roll(125, 85);
            b->hp = 7;
            b->fly(0.75, sweep, std::nullopt, std::nullopt, false, true);
            break;
        case BossShot::Heart:
        case BossShot::Piano1:
        case BossShot::Piano2:
        case BossShot::Piano4:
            b->show(type == BossShot::Heart || type == BossShot::Piano4 ? "bullet_woman" : "bullet_bullet");
            b->damage = roll(80, 80);
            b->hp = type == BossShot::Heart ? 5 : 3;
            b->fly(1.75, sweep, std::nullopt, std::nullopt, false, true);
            break;
        case BossShot::Piano3:
        case BossShot::Piano5:
            b->show(type == BossShot::Piano3 ? "bullet_head" : "bullet_falx");
            b->damage = roll(80, 80);
            b->hp = 3;
            b->fly(1.75, arcEnd, arcVia, -270 * float(2 + rnd() * 3), false, true);
            break;
        case BossShot::Bullet:
            b->show("bullet_bullet");
            b->setRotationDegrees(1.5f);
            b->damage = roll(50, 20);
            b->hp = 3;
            b->fly(1.1, {-1000, float(ty) + 200}, std::nullopt, std::nullopt, false, true);
            break;
        case BossShot::Train:
            b->show("fireball_mc");
            b->damage = roll(80, 30);
            b->hp = 10;
            b->fly(3, sweep, std::nullopt, std::nullopt, false, true);
            break;
        case BossShot::Music:
            b->show("bullet_maracas");
            b->damage = 40;
            b->hp = 3;
            b->fly(1.2 + rnd() * 0.2, arcEnd, arcVia, -270 * float(2 + rnd() * 3), false, true);
            break;
        case BossShot::Revolver:
        case BossShot::Machingun: {
            b->show(type == BossShot::Revolver ? "bullet1" : "bullet3");
            b->damage = roll(35, 20);
            b->hp = 2;
            // `a` is the height aimed at. Usually it is anywhere from 100 to 599; about a third of
            // the shots replace it with one near the hero's chest, 400 to 439 when his feet are at
            // 500.
            float a = 100 + float(std::floor(rnd() * 500));
            if (rnd() > 0.68) a = hy - 80 + float(std::floor(rnd() * 40 - 20));
            float theta = std::atan2(a - ty, hx - tx);
            b->picture()->setRotation(theta);
            // The path is one game width long in the aimed direction and takes width / 1000
            // seconds, so the speed is 1000 points a second at any width or angle.
            float w = float(Game::GAME_WIDTH);
            b->fly(w / 1000.0, {tx + std::cos(theta) * w, ty + std::sin(theta) * w}, std::nullopt,
                   std::nullopt, false, true);
            break;
        }
    }
    return b;
}

// Flight time grows with distance: 600 points take 0.1 + 0.5 = 0.6 seconds.
std::shared_ptr<BazookaBullet> BazookaBullet::make(int dist, int tx, int ty, int tx2, int ty2) {
    auto b = std::make_shared<BazookaBullet>();
    RunView* run = RunView::current();
    b->rocket_ = run ? run->takeRocket() : gameMovie("bullet4");
    // The picture may have served an earlier rocket, so scale, rotation and alpha are all set
    // anew.
    b->rocket_->scaleX = b->rocket_->scaleY = 1.5f;
    b->rocket_->setRotation(1.57f);
    b->rocket_->alpha = 1;
    b->addChild(b->rocket_);
    b->x = float(tx2);
    b->y = float(ty2);
    b->time_ = 0.1 + dist / 1200.0;
    // The callback holds the rocket weakly and so adds no owner of its own; once the rocket is
    // gone the lock fails and nothing is turned.
    std::weak_ptr<DisplayObject> w = b;
    runTweens().to(b, b->time_,
                   {.ease = Ease::Linear,
                    .curve = {{float(tx2 + 50), float(ty2 - 120)}, {float(tx), float(ty)}},
                    .orient = [w](float degrees) {
                        if (auto s = w.lock()) static_cast<BazookaBullet&>(*s).setRotationDegrees(degrees);
                    }});
    return b;
}

// `keep` holds the rocket alive to the end of the method, since leaving the parent may drop its
// last other owner. The picture is detached before it returns to the pool, and the reset stops a
// second call from returning it twice.
void BazookaBullet::RemoveBullet() {
    auto keep = shared_from_this();
    if (rocket_) {
        rocket_->removeFromParent();
        if (RunView* run = RunView::current()) run->giveRocket(rocket_);
        rocket_.reset();
    }
    removeFromParent();
    dispose();
}

}  // namespace bw
