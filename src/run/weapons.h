// One shot of the hero, from the frame loop's request to the projectiles in flight: the cool-down, the
// muzzle, the six weapons with their projectiles, spreads and cool-downs, the ammunition they spend,
// the rocket's smoke, the chicken rain of a revive and the headshot banner.
#pragma once

#include <memory>

#include "data/weapon.h"
#include "engine/geometry.h"
#include "movie/movie.h"

namespace bw {

class World;
class SpritePool;
class BazookaBullet;

class Weapons {
public:
    explicit Weapons(World& w) : w(w) {}

    void ClickDisplay(float tX, float tY);
    void HeroAttack(float tx, float ty, Point muzzle);
    void RemoveBullet(SpritePool& pool, const std::shared_ptr<Movie>& bullet);
    void spawnSomeChickens();
    void ShowHeadshot();

private:
    void AttackRevolver(float tx, float ty, Point muzzle);
    void AttackShootgun(float tx, float ty, Point muzzle);
    void AttackMachingun(float tx, float ty, Point muzzle);
    void AttackBazooka(float tx, float ty, Point muzzle);
    void AttackChikengun(float tx, float ty, Point muzzle);
    void AttackSniper(float tx, float ty, Point muzzle);
    void straight(SpritePool& pool, float tx, float ty, Point muzzle, double seconds, bool test, float scale);
    void chicken(int i, Point from, Point land, Point via, double flight, bool aim);
    void AddSmoke(const std::shared_ptr<BazookaBullet>& rocket);
    // Lowers the weapon's rounds; at 0 firing stops and the interface picks the next weapon.
    void spend(Weapon weapon);
    void cooldown(double seconds);

    World& w;
};

}  // namespace bw
