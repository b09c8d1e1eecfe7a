// What flies at the hero: the single throw of an enemy (EnemyBullet) and the shots of bosses
// (BossBullet), and the hero's own rocket (BazookaBullet). Each picks its picture, start, path, flight
// time, spin, damage and toughness by kind and starts its flight; the run tests and ends them. Their
// rotation setters take degrees (the tweening library writes degrees when it turns them along a path).
#pragma once

#include <memory>
#include <string>

#include "data/enemy_table.h"
#include "engine/container.h"
#include "movie/movie.h"

namespace bw {

class Enemy;

// Common to the enemies' and the bosses' projectiles.
class Projectile : public Container {
public:
    // Nominal damage d: the hero loses floor(d × 2 / 3) + floor(random × d / 2) when it hurts him.
    int damage = 5;
    // Hero shots needed to bring it down.
    int hp = 1;
    // A boss bottle: shot down in a boss fight it hurts the boss; landing on the hero it leaves a blast.
    bool damageBoss = false;

    void setRotationDegrees(float degrees) { setRotation(degrees * 3.14159265f / 180.f); }
    std::shared_ptr<Movie> picture() const { return picture_; }

protected:
    void show(const std::string& symbol, float scale = 1);
    // A flight of `seconds` to (tx, ty), through `via` when given, with an optional spin in degrees.
    // `lands`: the end hurts the hero; otherwise the projectile sweeps and its end is harmless.
    void fly(double seconds, Point to, std::optional<Point> via, std::optional<float> spinDegrees, bool lands,
             bool sweeps);

    std::shared_ptr<Movie> picture_;
};

class EnemyBullet : public Projectile {
public:
    // Made and launched from the thrower's position; the run adds it to its effect layer and list.
    static std::shared_ptr<EnemyBullet> make(const Enemy& enemy);
};

// Boss projectile kinds, fired by World::FireBoss for the bosses and the Banker's door ricochets.
enum class BossShot {
    Bottle,
    Post,
    Induk,
    Hostess,
    Heart,
    Piano1,
    Piano2,
    Piano3,
    Piano4,
    Piano5,
    Bullet,
    Train,
    Music,
    Revolver,
    Machingun
};
std::optional<BossShot> parseBossShot(std::string_view text);

class BossBullet : public Projectile {
public:
    static std::shared_ptr<BossBullet> make(BossShot type, int tx, int ty);
};

class BazookaBullet : public Container {
public:
    // `dist`: points from the muzzle (tx2, ty2) to the target (tx, ty); it starts at the muzzle.
    static std::shared_ptr<BazookaBullet> make(int dist, int tx, int ty, int tx2, int ty2);

    void setRotationDegrees(float degrees) { setRotation(degrees * 3.14159265f / 180.f); }
    // Gives the rocket's picture back to the run's pool, then removes and disposes the rocket.
    void RemoveBullet();
    double flightTime() const { return time_; }

private:
    std::shared_ptr<Movie> rocket_;
    double time_ = 0;
};

}  // namespace bw
