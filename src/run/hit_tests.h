// Where the hero's shots strike: the point test of revolver and machine-gun bullets, the blasts of the
// shotgun, rocket and chickens, the sniper's band, boss projectiles against the hero, and the box
// overlaps of the run back. Boxes are bounds in the run's coordinates at the moment of the test.
#pragma once

#include <memory>

#include "data/weapon.h"
#include "engine/geometry.h"
#include "movie/movie.h"

namespace bw {

class World;
class SpritePool;
class Projectile;
class BazookaBullet;

class HitTests {
public:
    explicit HitTests(World& w) : w(w) {}

    // A revolver or machine-gun bullet at its point; true when it struck (and went back to its pool).
    bool CheckHit(SpritePool& pool, const std::shared_ptr<Movie>& bullet);
    void CheckHitShootgun(const std::shared_ptr<Movie>& bullet);
    void CheckHitRocket(const std::shared_ptr<BazookaBullet>& rocket, int tx, int ty);
    void CheckHitChicken(const std::shared_ptr<Movie>& chicken, int tx, int ty);
    void CheckHitSniper(float x1, float y1, float x2, float y2);
    void CheckHeroHit(Projectile& bullet);
    void ShowEffectZombieHitDisplay(int ty);

    // Strictly inside: rect.x < tx < right and rect.y < ty < bottom.
    static bool HitTest(const Rect& r, int tx, int ty);
    // The circle reaches the rectangle's outline (every comparison inclusive).
    static bool CircleIntersectRect(float x1, float y1, float x2, float y2, float x, float y, float r);
    // Two rectangles overlap, touching edges included.
    static bool HitTestHero(const Rect& a, const Rect& b);

private:
    // Every target that a blast of radius r at (x, y) touches takes a hit of `kind`; true when any did.
    bool blast(float x, float y, float r, Weapon kind);
    void shootDown(Projectile& bullet);
    Rect boxOf(const DisplayObject& owner, const char* child) const;

    World& w;
};

}  // namespace bw
