/*
 * Turns a request to fire into a projectile, a cool-down and a spent round. ClickDisplay turns
 * requests away while the hero's cd flag is up, aims the gun and finds the muzzle; HeroAttack then
 * counts the shot and hands it to the routine of the selected weapon. That routine launches a
 * tweened sprite, and World's hit tests are asked during the flight, on arrival or, for the
 * sniper, at once. Rounds live in the interface's selector and the pools in World, so both must
 * exist before a shot. Delayed calls and tween callbacks hold projectiles weakly.
 */
#include "run/weapons.h"
#include "data/task_progress.h"

#include <cmath>

#include "actors/actor_clock.h"
#include "run/ui/ui.h"
#include "run/world.h"
#include "shell/game.h"
#include "shell/main.h"

namespace bw {

namespace {
// Tags that let a newer shot find and cancel the delayed call left by an earlier one.
constexpr const char* kCd = "heroCd";
constexpr const char* kArm = "returnRotation";
}  // namespace

// Keeps one tagged wait at a time: the pending call is dropped first, or an older, shorter one
// could end the new wait early.
void Weapons::cooldown(double seconds) {
    runTweens().killDelayedCallsTo(kCd, w.weak_from_this());
    w.later(
        seconds, [this] { w.hero->ReturnCd(); }, kCd);
}

void Weapons::spend(Weapon weapon) {
    WeaponSelector& sel = w.ui->selector;
    // A reference into the selector, so the subtraction below changes the stored count. With 1
    // round left it becomes 0, attack is cleared and the next weapon is chosen; a count already at
    // 0 stays there.
    int& rounds = sel.bullets(weapon);
    rounds = std::max(0, rounds - 1);
    if (rounds == 0) {
        w.attack = false;
        sel.NextWeapon();
    }
}

// World::EnterFrame calls this in every frame it reaches with attack set, so the cd flag, not the
// caller, sets the rate of fire.
void Weapons::ClickDisplay(float tX, float tY) {
    Hero& h = *w.hero;
    if (h.cd) return;
    h.cd = true;
    // Aiming comes before the muzzle is read, because shoot_point is a child of the arm and its
    // bounds follow the arm's pose.
    h.TurnGun(int(tX), int(tY));
    if (h.death) return;
    // Used when the arm or its shoot_point is absent: a spot 60 points above the hero's own
    // position. Otherwise the top left corner of shoot_point's bounds, measured in gameSp, is the
    // muzzle.
    Point muzzle{h.x, h.y - 60};
    if (auto arm = h.arm())
        if (auto sp = arm->getChildByName("shoot_point")) {
            Rect b = sp->getBounds(w.gameSp.get());
            muzzle = {b.x, b.y};
        }
    HeroAttack(tX, tY, muzzle);
}

void Weapons::HeroAttack(float tx, float ty, Point muzzle) {
    Hero& h = *w.hero;
    WeaponSelector& sel = w.ui->selector;
    // Each shot puts off the arm's return to half a second from now, so the arm stays up during
    // steady fire. While tweenBool is set, the pending return and the arm's tweens are left as
    // they are.
    if (!sel.tweenBool) {
        runTweens().killDelayedCallsTo(kArm, w.weak_from_this());
        if (auto arm = h.arm()) runTweens().killTweensOf(arm.get());
        w.later(
            0.5, [this] { w.hero->ReturnRotation(); }, kArm);
    }
    if (sel.openSel) sel.CloseSelector();
    // A dry gun costs only a sound and a 0.3 second wait. The early return keeps it out of the
    // shot count and the face animation.
    if (w.emptybullet) {
        Game::playSound("no_ammo");
        w.later(0.3, [this] { w.hero->ReturnCd(); });
        return;
    }
    h.changeFaceAnimation();
    Stat& stat = Game::stat;
    switch (h.attackType) {
        case Weapon::Revolver:
            if (sel.oboima > 0) {
                stat.shots += 1;
                AttackRevolver(tx, ty, muzzle);
            }
            break;
        case Weapon::Shootgun:
            stat.shots += 1;
            AttackShootgun(tx, ty, muzzle);
            break;
        case Weapon::Machingun:
            stat.shots += 1;
            AttackMachingun(tx, ty, muzzle);
            break;
        case Weapon::Bazooka:
            stat.shots += 1;
            // Bazooka, chicken gun and sniper book a hit with the shot itself; for the other
            // weapons only the shot is counted here.
            stat.hits += 1;
            AttackBazooka(tx, ty, muzzle);
            break;
        case Weapon::Chickengun:
            stat.shots += 1;
            stat.hits += 1;
            AttackChikengun(tx, ty, muzzle);
            break;
        case Weapon::Sniper:
            stat.shots += 1;
            stat.hits += 1;
            AttackSniper(tx, ty, muzzle);
            break;
    }
    // Refreshed last, once the attack has lowered the rounds.
    sel.RenewBullets();
}

// Flies a pooled sprite from the muzzle to a point one stage width away from the hero along the
// line of aim. The angle is taken from the hero's body, not the muzzle: with the hero at (200,
// 412) and a tap at (600, 352), the origin is (200, 352), the angle 0 and the end (200 + W, 352).
void Weapons::straight(SpritePool& pool, float tx, float ty, Point muzzle, double seconds, bool test,
                       float scale) {
    Hero& h = *w.hero;
    Point origin{h.x, tx < h.x ? h.y - 95 : h.y - 60};
    float theta = std::atan2(ty - origin.y, tx - origin.x);
    float W = float(Game::GAME_WIDTH);
    Point end{origin.x + W * std::cos(theta), origin.y + W * std::sin(theta)};
    auto bullet = pool.getSprite();
    // Pooled sprites are reused, so tweens, alpha and scale are reset before the new flight.
    runTweens().killTweensOf(bullet.get());
    bullet->alpha = 1;
    bullet->scaleX = bullet->scaleY = scale;
    bullet->x = muzzle.x;
    bullet->y = muzzle.y;
    bullet->setRotation(theta);
    bullet->touchable = false;
    w.effectSp->addChild(bullet);
    SpritePool* p = &pool;
    std::weak_ptr<Movie> wb = bullet;
    // A bullet still in flight when its run is left (paused, through the options) must not reach
    // back into that run once the tweens resume in the next one.
    std::weak_ptr<DisplayObject> run = w.weak_from_this();
    // The pool's identity picks the easing: revolver bullets keep a constant speed, the others
    // slow down towards the end.
    TweenVars v{.to = {{TweenProp::X, end.x}, {TweenProp::Y, end.y}},
                .ease = &pool == w.revolverPool.get() ? Ease::Linear : Ease::QuadOut};
    // With test set, the bullet is checked at each tween update; without it the sprite is only a
    // picture of the shot.
    if (test)
        v.onUpdate = [this, p, wb, run] {
            auto b = wb.lock();
            if (b && !run.expired()) w.hits.CheckHit(*p, b);
        };
    v.onComplete = [this, p, wb, run] {
        auto b = wb.lock();
        if (b && !run.expired()) RemoveBullet(*p, b);
    };
    runTweens().to(bullet, seconds, std::move(v));
}

void Weapons::RemoveBullet(SpritePool& pool, const std::shared_ptr<Movie>& bullet) {
    runTweens().killTweensOf(bullet.get());
    bullet->alpha = 1;
    // The parent check makes a second removal harmless: a bullet already off its layer is not
    // given back to the pool twice.
    if (bullet->parent()) {
        bullet->removeFromParent();
        pool.disposeSprite(bullet);
    }
    if (w.emptybullet) w.ui->selector.EmptyBullet();
}

void Weapons::AttackRevolver(float tx, float ty, Point muzzle) {
    Game::playSound("revolver_shot");
    straight(*w.revolverPool, tx, ty, muzzle, Game::GAME_WIDTH / 1000.0, true, 1.5f);
    w.ui->selector.SwapOboima();
    int level = Game::_data->heroObject.weapon(Weapon::Revolver).damage;
    // Higher damage levels also fire faster: at level 4 the wait is 0.22 - 0.068 = 0.152 seconds.
    cooldown(0.22 - 0.017 * level);
    spend(Weapon::Revolver);
}

// The charge flies to the tapped point rather than to the stage's edge, and hits are tested once,
// on arrival. At 3000 points a second a tap 600 points away is reached in 0.2 seconds.
void Weapons::AttackShootgun(float tx, float ty, Point muzzle) {
    Game::playSound("shotgun_shot");
    auto shot = gameMovie("bullet2");
    shot->goTo(0).stop();
    shot->x = muzzle.x;
    shot->y = muzzle.y;
    if (auto arm = w.hero->arm()) shot->setRotation(arm->rotation());
    shot->touchable = false;
    w.effectSp->addChild(shot);
    float d = std::hypot(tx - muzzle.x, ty - muzzle.y);
    std::weak_ptr<Movie> ws = shot;
    runTweens().to(
        shot, d / 3000.0,
        {.to = {{TweenProp::X, tx}, {TweenProp::Y, ty}}, .ease = Ease::Linear, .onComplete = [this, ws] {
             if (auto s = ws.lock()) w.hits.CheckHitShootgun(s);
         }});
    int level = Game::_data->heroObject.weapon(Weapon::Shootgun).damage;
    cooldown(0.57 - 0.045 * level);
    spend(Weapon::Shootgun);
}

void Weapons::AttackMachingun(float tx, float ty, Point muzzle) {
    Game::playSound("machinegun_shot");
    w.attackTik += 1;
    // The spread widens as attackTik rises. With rnd() between 0 and 1 and attackTik at 10, the
    // aim moves 1 to 31 points up or down.
    float spread = float(rnd() * (20 + w.attackTik) + w.attackTik / 10.0);
    ty += rnd() > 0.5 ? spread : -spread;
    straight(*w.machingunPool, tx, ty, muzzle, Game::GAME_WIDTH / 1000.0, true, 1);
    cooldown(0.1);
    spend(Weapon::Machingun);
}

void Weapons::AttackBazooka(float tx, float ty, Point muzzle) {
    Game::playSound("rocket_shot");
    w.props.BoomDisplay(true, false);
    int mx = int(muzzle.x), my = int(muzzle.y), ix = int(tx), iy = int(ty);
    int d = int(std::hypot(double(ix - mx), double(iy - my)));
    double T = 0.1 + d / 1200.0;
    auto rocket = BazookaBullet::make(d, ix, iy, mx, my);
    rocket->touchable = false;
    w.effectSp->addChild(rocket);
    // Two puffs for each full tenth of a second of flight, less one tenth, so the smoke ends
    // before the hit. At d = 660 the flight lasts 0.65 seconds, n is 6 and ten puffs go out, the
    // last at 0.45; below d = 120 there are none.
    int n = int(10 * T);
    std::weak_ptr<BazookaBullet> wr = rocket;
    for (int k = 0; k < 2 * (n - 1); ++k)
        w.later(0.05 * k, [this, wr] {
            if (auto r = wr.lock()) AddSmoke(r);
        });
    w.later(T, [this, wr, ix, iy] {
        if (auto r = wr.lock()) w.hits.CheckHitRocket(r, ix, iy);
    });
    cooldown(0.95);
    spend(Weapon::Bazooka);
}

void Weapons::AddSmoke(const std::shared_ptr<BazookaBullet>& rocket) {
    auto smoke = gameMovie("dimok");
    // Bounds in the puff's own coordinates give its centre; with the pivot there it grows and
    // turns about its middle.
    Rect b = smoke->getBounds(smoke.get());
    smoke->pivotX = b.x + b.width / 2;
    smoke->pivotY = b.y + b.height / 2;
    smoke->x = rocket->x - 50;
    smoke->y = rocket->y + 20;
    smoke->scaleX = smoke->scaleY = 0;
    smoke->setRotation(float(rnd() * 3.14));
    smoke->touchable = false;
    smoke->playTo(lastFrame());
    w.effectSp->addChild(smoke);
    float s = float(0.4 + rnd() * 0.4);
    std::weak_ptr<DisplayObject> ws = smoke;
    runTweens().to(smoke, 0.5, {.to = {{TweenProp::Scale, s}, {TweenProp::Alpha, 0.5f}}, .onComplete = [ws] {
                                    World::RFP(ws.lock());
                                }});
}

void Weapons::chicken(int i, Point from, Point land, Point via, double flight, bool aim) {
    auto bird = w.chickengunPool->getSprite();
    runTweens().killTweensOf(bird.get());
    bird->scaleX = bird->scaleY = 1.2f;
    bird->alpha = 0;
    bird->x = from.x;
    bird->y = from.y;
    float armRot = 0;
    if (auto arm = w.hero->arm()) armRot = arm->rotation();
    bird->setRotation(armRot + 0.785f);
    bird->touchable = false;
    w.effectSp->addChild(bird);
    std::weak_ptr<Movie> wb = bird;
    if (aim) {
        w.later(0.2 * i, [this, via] { w.hero->TurnGun(int(via.x), int(via.y)); });
        w.later(0.25 * i, [this, wb] {
            auto b = wb.lock();
            if (!b || w.runBack) return;
            auto arm = w.hero->arm();
            auto sp = arm ? arm->getChildByName("shoot_point") : nullptr;
            if (!sp) return;
            Rect r = sp->getBounds(w.gameSp.get());
            b->x = r.x;
            b->y = r.y - 30;
            Game::playSound("c");
        });
    }
    w.later(0.3 * i, [this, wb, land, via, flight] {
        auto b = wb.lock();
        if (!b) return;
        b->alpha = 1;
        // The flight bends through via to land, and hits are tested only where it ends; the spin
        // is a second tween of equal length.
        runTweens().to(b, flight,
                       {.ease = Ease::Linear, .curve = {via, land}, .onComplete = [this, wb, land] {
                            if (auto c = wb.lock()) w.hits.CheckHitChicken(c, int(land.x), int(land.y));
                        }});
        runTweens().to(b, flight, {.to = {{TweenProp::Rotation, float(rnd() * 6.18)}}, .ease = Ease::Linear});
    });
}

void Weapons::AttackChikengun(float tx, float ty, Point muzzle) {
    int level = Game::_data->heroObject.weapon(Weapon::Chickengun).damage;
    const CharacterRow* ring = Game::_data->ReturnCharById(kRingCharacter);
    // At level 2 five birds fly, or six when the ring character is selected and has a row in the
    // table.
    int count = 3 + level + (Game::_data->heroObject.selectedChar == kRingCharacter && ring ? 1 : 0);
    for (int i = 0; i < count; ++i) {
        Point land{float(int(tx) + int(rnd() > 0.5 ? rnd() * 100 : -rnd() * 100)),
                   float(int(ty) + int(rnd() > 0.5 ? rnd() * 100 : -rnd() * 100))};
        float d = std::hypot(land.x - muzzle.x, land.y - muzzle.y);
        // The arc's control point lies halfway across and above the landing spot: for d = 600 it
        // is 150 to 180 points higher, and the flight takes 1.2 seconds.
        Point via{float(int((muzzle.x + land.x) / 2)), float(int(land.y - d / 4 - rnd() * 30))};
        chicken(i, {muzzle.x, muzzle.y - 30}, land, via, 0.2 + d / 600, true);
    }
    cooldown(1.3);
    spend(Weapon::Chickengun);
}

// Drops one bird into each tenth of the stage width, from above the stage to a random depth of the
// road. No rounds are spent and no cool-down starts.
void Weapons::spawnSomeChickens() {
    float W = float(Game::GAME_WIDTH);
    for (int i = 0; i < 10; ++i) {
        float x = i * W / 10 + float(std::floor(rnd() * W / 10));
        float ly = float(w.roadY + rnd() * (w.roadEndY - w.roadY));
        float d = ly + 100;
        Point via{x, float(ly - d / 4 - rnd() * 30)};
        chicken(i, {x, float(-w.roadY)}, {x, ly}, via, 0.2 + d / 600, false);
    }
}

void Weapons::AttackSniper(float tx, float ty, Point muzzle) {
    w.props.BoomDisplay(true, false);
    Game::playSound("sniper_shot");
    Hero& h = *w.hero;
    Point origin{h.x, tx < h.x ? h.y - 95 : h.y - 60};
    float theta = std::atan2(ty - origin.y, tx - origin.x);
    float W = float(Game::GAME_WIDTH);
    Point end{origin.x + W * std::cos(theta), origin.y + W * std::sin(theta)};
    // The shot strikes at once along the whole line; end is worked out as in straight, so the
    // sprite launched next follows the same aim without testing hits.
    w.hits.CheckHitSniper(muzzle.x, muzzle.y, end.x, end.y);
    straight(*w.sniperPool, tx, ty, muzzle, W / 4000.0, false, 1);
    w.later(
        1, [this] { w.hero->ReturnCd(); }, kCd);
    spend(Weapon::Sniper);
}

void Weapons::ShowHeadshot() {
    // For 2.6 seconds after a banner starts, further headshots leave here, before the statistic
    // and the task progress.
    if (w.isHeadshot) return;
    w.isHeadshot = true;
    Game::playSound("z_headshot");
    auto banner = gameMovie("zombTalk_mc");
    banner->x = float(Game::GAME_WIDTH);
    banner->y = float(Game::GAME_HEIGHT + 300);
    banner->playChildrenOnly();
    if (auto txt = childMovie(*banner, "txt")) txt->goTo(1).stop();
    banner->touchable = false;
    w.movieSp->addChild(banner);
    std::weak_ptr<Movie> wb = banner;
    runTweens().to(
        banner, 0.3,
        {.to = {{TweenProp::Y, float(Game::GAME_HEIGHT)}}, .ease = Ease::BackOut, .onComplete = [this, wb] {
             if (auto b = wb.lock()) w.bosses.PlayMov(b);
         }});
    w.later(2.6, [this] { w.isHeadshot = false; });
    Game::stat.headshot += 1;
    // The task display is redrawn only when the event is reported as progress.
    if (addTaskProgress(Game::_data->heroObject, TaskEvent::Headshot)) w.ui->updateTaskInterface();
}

}  // namespace bw
