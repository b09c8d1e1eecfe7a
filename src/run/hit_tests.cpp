/*
 * Decides what the hero's shots strike and passes the hit on to the target. CheckHit lets a bullet
 * strike one target and spends it, while blast() and CheckHitSniper hit everything within their
 * reach. Boxes come from named children of the movies, measured in gameSp's space so that they
 * compare directly with the shot's position. A hit may remove its target from the World's lists,
 * so the loops run over copies. Enemy projectiles can be shot down as well, through shootDown().
 */
#include "run/hit_tests.h"

#include <cmath>

#include "actors/actor_clock.h"
#include "run/ui/ui.h"
#include "run/world.h"
#include "shell/game.h"

namespace bw {

// The comparisons are strict, so an empty Rect contains no point, and a missing box simply counts
// as a miss.
bool HitTests::HitTest(const Rect& r, int tx, int ty) {
    return r.x < tx && tx < r.right() && r.y < ty && ty < r.bottom();
}

// Expects corners with x1 <= x2 and y1 <= y2. The centre's zone around the rectangle picks the
// nearest corner or side to measure to. For a rectangle from (0, 0) to (10, 10) and a circle at
// (13, 14) with r 5, the corner (10, 10) is exactly 5 away, which counts as touching.
bool HitTests::CircleIntersectRect(float x1, float y1, float x2, float y2, float x, float y, float r) {
    auto near = [&](float cx, float cy) { return std::hypot(x - cx, y - cy) <= r; };
    if (y < y1) {
        if (x < x1) return near(x1, y1);
        if (x > x2) return near(x2, y1);
        return y1 - y <= r;
    }
    if (y > y2) {
        if (x < x1) return near(x1, y2);
        if (x > x2) return near(x2, y2);
        return y - y2 <= r;
    }
    if (x < x1) return x1 - x <= r;
    if (x > x2) return x - x2 <= r;
    return x - x1 <= r || x2 - x <= r || y - y1 <= r || y2 - y <= r;
}

bool HitTests::HitTestHero(const Rect& a, const Rect& b) {
    return a.x + a.width >= b.x && a.x <= b.x + b.width && a.y + a.height >= b.y && a.y <= b.y + b.height;
}

// Gives an empty Rect when the owner is no container or has no such child, so callers need no
// separate check for a missing box.
Rect HitTests::boxOf(const DisplayObject& owner, const char* child) const {
    auto* c = dynamic_cast<const Container*>(&owner);
    if (!c) return {};
    auto box = c->getChildByName(child);
    if (!box) return {};
    return box->getBounds(w.gameSp.get());
}

namespace {
// Enemies carry their boxes one level deeper, inside the child named "movie", so boxOf() would not
// find them.
Rect movieBox(const Container& owner, const char* child, const DisplayObject* space) {
    auto movie = std::dynamic_pointer_cast<Container>(owner.getChildByName("movie"));
    if (!movie) return {};
    auto box = movie->getChildByName(child);
    return box ? box->getBounds(space) : Rect{};
}
}  // namespace

// Ends a projectile without harming the hero; one marked damageBoss also hurts the boss while the
// fight is on. It leaves e_bulletArr here, so callers must not be iterating over that list itself.
void HitTests::shootDown(Projectile& bullet) {
    runTweens().killTweensOf(&bullet);
    if (bullet.damageBoss && w.bossFightOn()) w.boss->Hit(std::nullopt);
    w.enemies.EndEnemyBullet(bullet, false);
}

// The order of the loops is the order of priority: enemies, projectiles, crates, barrels, then the
// boss. The first match takes the bullet, so where an enemy stands in front of a barrel and both
// boxes cover the point, the barrel stays untouched.
bool HitTests::CheckHit(SpritePool& pool, const std::shared_ptr<Movie>& bullet) {
    int x = int(bullet->x), y = int(bullet->y);
    Weapon kind = w.hero->attackType;
    Stat& stat = Game::stat;
    const DisplayObject* space = w.gameSp.get();
    auto strike = [&] {
        stat.hits += 1;
        w.weapons.RemoveBullet(pool, bullet);
        return true;
    };
    for (auto& e : std::vector<std::shared_ptr<Enemy>>(w.enemyArr)) {
        // Enemies that have not yet come in past the right edge cannot be shot.
        if (e->death || e->x >= Game::GAME_WIDTH) continue;
        // The head is tested before the body, so a point inside both boxes counts as a head hit.
        Rect head = movieBox(*e, "hit_head", space);
        if (!head.empty() && HitTest(head, x, y)) {
            stat.hits += 1;
            e->Hit(kind, HitPart::Head, x, y);
            Game::playSound("rico");
            w.weapons.RemoveBullet(pool, bullet);
            return true;
        }
        if (HitTest(movieBox(*e, "hit", space), x, y)) {
            stat.hits += 1;
            e->Hit(kind, HitPart::Body, x, y);
            w.weapons.RemoveBullet(pool, bullet);
            return true;
        }
    }
    for (auto& p : std::vector<std::shared_ptr<Projectile>>(w.e_bulletArr)) {
        if (!p->picture() || !HitTest(p->picture()->getBounds(space), x, y)) continue;
        // A projectile can take several bullets: with hp 3 the first two are spent on it and the
        // third brings it down.
        p->hp -= 1;
        if (p->hp <= 0) shootDown(*p);
        return strike();
    }
    for (auto& b : std::vector<std::shared_ptr<Box>>(w.boxArr)) {
        if (b->type == BoxContent::SpeedUp || !HitTest(boxOf(*b->movie, "hit"), x, y)) continue;
        stat.hits += 1;
        b->HitBox(kind);
        w.weapons.RemoveBullet(pool, bullet);
        return true;
    }
    for (auto& b : std::vector<std::shared_ptr<Barrel>>(w.barrelArr)) {
        if (!HitTest(boxOf(*b->movie, "hit"), x, y)) continue;
        stat.hits += 1;
        b->Hit(kind);
        w.weapons.RemoveBullet(pool, bullet);
        return true;
    }
    if (w.bossFightOn()) {
        // This copy keeps the boss alive through Hit(), even if w.boss is reset meanwhile.
        auto boss = w.boss;
        float bx = boss->figure().x + boss->x;
        if (bx < Game::GAME_WIDTH) {
            Rect box = boxOf(boss->figure(), "hit");
            if (!box.empty() && HitTest(box, x, y)) {
                stat.hits += 1;
                boss->Hit(kind, x, y);
                w.weapons.RemoveBullet(pool, bullet);
                return true;
            }
            // Extra parts are tried once the main box has missed, so one bullet gives the boss one
            // hit.
            for (auto& extra : std::vector<std::shared_ptr<Movie>>(boss->additionalHitsArr))
                if (HitTest(boxOf(*extra, "hit"), x, y)) {
                    stat.hits += 1;
                    boss->Hit(kind, x, y, extra.get());
                    w.weapons.RemoveBullet(pool, bullet);
                    return true;
                }
        }
    }
    return false;
}

// Unlike CheckHit it does not stop at the first target, and a boss can be hit several times by one
// blast: once for its main box and once for each extra part in reach.
bool HitTests::blast(float x, float y, float r, Weapon kind) {
    bool any = false;
    const DisplayObject* space = w.gameSp.get();
    auto touches = [&](const Rect& b) {
        return !b.empty() && CircleIntersectRect(b.x, b.y, b.right(), b.bottom(), x, y, r);
    };
    for (auto& e : std::vector<std::shared_ptr<Enemy>>(w.enemyArr))
        if (!e->death && touches(movieBox(*e, "hit", space))) {
            e->Hit(kind);
            any = true;
        }
    for (auto& p : std::vector<std::shared_ptr<Projectile>>(w.e_bulletArr))
        if (p->picture() && touches(p->picture()->getBounds(space))) {
            // A blast brings a projectile down whatever hp it has left.
            shootDown(*p);
            any = true;
        }
    if (w.bossFightOn()) {
        auto boss = w.boss;
        if (touches(boxOf(boss->figure(), "hit"))) {
            boss->Hit(kind);
            any = true;
        }
        for (auto& extra : std::vector<std::shared_ptr<Movie>>(boss->additionalHitsArr))
            if (touches(boxOf(*extra, "hit"))) {
                boss->Hit(kind, 0, 0, extra.get());
                any = true;
            }
    }
    for (auto& b : std::vector<std::shared_ptr<Box>>(w.boxArr))
        if (b->type != BoxContent::SpeedUp && touches(boxOf(*b->movie, "hit"))) {
            b->HitBox(kind);
            any = true;
        }
    for (auto& b : std::vector<std::shared_ptr<Barrel>>(w.barrelArr))
        if (touches(boxOf(*b->movie, "hit"))) {
            b->Hit(kind);
            any = true;
        }
    return any;
}

// The damage falls at once, while the movie plays on from "start" to "end" and is removed
// afterwards. The selector hears about an empty weapon at that later point, when the shot has
// finished playing.
void HitTests::CheckHitShootgun(const std::shared_ptr<Movie>& bullet) {
    // The callback is held by the bullet's own movie, so a shared pointer in it could keep the
    // movie alive for good.
    std::weak_ptr<Movie> wb = bullet;
    bullet->playLabelToFunc("start", "end", [this, wb](const MovieCallbackArg&) {
        auto b = wb.lock();
        if (!b) return;
        runTweens().killTweensOf(b.get());
        World::RFP(b);
        if (w.emptybullet) w.ui->selector.EmptyBullet();
    });
    // A shot counts as one hit in the statistics however many targets it touched.
    if (blast(float(int(bullet->x)), float(int(bullet->y)), 90, w.hero->attackType)) Game::stat.hits += 1;
}

void HitTests::CheckHitRocket(const std::shared_ptr<BazookaBullet>& rocket, int tx, int ty) {
    // Each level of bazooka damage widens the blast by 15 pixels: at damage 3 the radius is 125 +
    // 45 = 170.
    float r = 125 + 15.f * Game::_data->heroObject.weapon(Weapon::Bazooka).damage;
    Game::playSound("exp");
    // A roll of 0 would give symbol 0, so the result is held within 1 to 4.
    int n = std::clamp(int(std::ceil(rnd() * 4)), 1, 4);
    w.props.PlayBoom(RoadProps::explosionSymbol(n), tx, ty);
    // Cracks belong to the ground, so a blast above the road's edge leaves none.
    if (ty > w.roadY) w.props.MakeCrack(float(tx), float(ty), w.bossFightOn() ? 10 : 0);
    blast(float(tx), float(ty), r, Weapon::Bazooka);
    runTweens().killTweensOf(rocket.get());
    rocket->RemoveBullet();
    w.props.BoomDisplay(false, true);
    if (w.emptybullet) w.ui->selector.EmptyBullet();
}

void HitTests::CheckHitChicken(const std::shared_ptr<Movie>& chicken, int tx, int ty) {
    Game::playSound("c_loud");
    w.props.PlayBoom("explosion5_chiken_mc", tx, ty);
    if (ty > w.roadY) w.props.MakeCrack(float(tx), float(ty), w.bossFightOn() ? 10 : 0);
    // The weapon is named outright rather than read from the hero, so switching weapons while the
    // chicken is under way does not change the kind of hit.
    blast(float(tx), float(ty), 110, Weapon::Chickengun);
    runTweens().killTweensOf(chicken.get());
    w.props.BoomDisplay(false, true);
    // The chicken returns to its pool last, after its tweens are stopped; otherwise an old tween
    // could move it in its next use.
    w.weapons.RemoveBullet(*w.chickengunPool, chicken);
}

// The shot pierces: everything in the band to the right of x1 is hit, judged by position and not
// by box. x2 plays no part, so the band has no right end of its own.
void HitTests::CheckHitSniper(float x1, float y1, [[maybe_unused]] float x2, float y2) {
    // The band is level and covers the whole slope of the shot with 90 pixels to spare: from y 400
    // to y 300 it spans 210 to 490.
    float top = std::min(y1, y2) - 90, bottom = std::max(y1, y2) + 90;
    Weapon kind = w.hero->attackType;
    auto inBand = [&](float x, float y) { return x > x1 && y > top && y < bottom; };
    for (auto& e : std::vector<std::shared_ptr<Enemy>>(w.enemyArr))
        if (!e->death && e->x < Game::GAME_WIDTH && inBand(e->x, e->y))
            e->Hit(kind, HitPart::Body, int(x1), int(y1));
    for (auto& p : std::vector<std::shared_ptr<Projectile>>(w.e_bulletArr))
        if (inBand(p->x, p->y)) shootDown(*p);
    for (auto& b : std::vector<std::shared_ptr<Box>>(w.boxArr))
        if (b->type != BoxContent::SpeedUp && inBand(b->x, b->y)) b->HitBox(kind);
    for (auto& b : std::vector<std::shared_ptr<Barrel>>(w.barrelArr))
        if (inBand(b->x, b->y)) b->Hit(kind);
    if (w.bossFightOn() && w.boss->figure().x + w.boss->x < Game::GAME_WIDTH) {
        auto boss = w.boss;
        // A figure without a "hit" child takes no shot itself, but its extra parts still do.
        if (boss->figure().getChildByName("hit")) boss->Hit(kind, int(x1), int(y1));
        for (auto& extra : std::vector<std::shared_ptr<Movie>>(boss->additionalHitsArr))
            boss->Hit(kind, int(x1), int(y1), extra.get());
    }
}

void HitTests::CheckHeroHit(Projectile& bullet) {
    Hero& h = *w.hero;
    // The hero's box is built upward from his position: at (200, 500) it spans x 170 to 240 and y
    // 340 to 500, edges excluded.
    if (bullet.x > h.x - 30 && bullet.x < h.x + 40 && bullet.y > h.y - 160 && bullet.y < h.y)
        w.enemies.EndEnemyBullet(bullet, true);
}

void HitTests::ShowEffectZombieHitDisplay(int ty) {
    auto fx = gameMovie("enemy_exit_mc");
    fx->x = 0;
    fx->y = float(ty - 50);
    fx->touchable = false;
    fx->playTo(lastFrame());
    w.effectSp->addChild(fx);
    // The effect may be gone before the second is over, so the timer holds it weakly.
    std::weak_ptr<DisplayObject> wf = fx;
    w.later(1, [wf] { World::RFP(wf.lock()); });
}

}  // namespace bw
