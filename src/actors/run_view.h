// The one narrow view that actors have of the run they act in. World implements it; actors reach the
// current run through RunView::current(), which is null outside a run.
#pragma once

#include <memory>
#include <string>

#include "data/weapon.h"
#include "engine/container.h"
#include "movie/movie.h"

namespace bw {

class Hero;
class Enemy;
class Box;
class Barrel;

// What a death leaves behind: gore of a zombie, gore of an animal, or nothing (flyers).
enum class DebrisKind { Zombie, Zombiedog, Coin, No };
std::string_view debrisKindText(DebrisKind kind);

// The particle effects of the run.
enum class ParticleKind { Hit, Head, Horse };

class RunView {
public:
    static RunView* current() { return current_; }

    virtual ~RunView();

    virtual Hero& runHero() = 0;
    virtual float roadSpeed() const = 0;
    virtual void setRoadSpeed(float speed) = 0;
    virtual bool isRunBack() const = 0;
    virtual bool isEmptyBullet() const = 0;
    virtual bool isBossActive() const = 0;
    // A boss fight is on: a boss segment, a boss on the road and its intro begun.
    virtual bool bossFight() const = 0;
    // The road band's top and bottom and the hero's home, in stage points.
    virtual int roadTop() const = 0;
    virtual int roadBottom() const = 0;
    virtual int homeX() const = 0;
    virtual int homeY() const = 0;
    // Bullets in the revolver's clip and whether a weapon change is animating (the interface's).
    virtual int clipBullets() const = 0;
    virtual bool weaponSwapping() const = 0;

    virtual void HeroDeath() = 0;
    virtual void ShowDamageText(int amount, bool nearHero, int x, int y) = 0;
    virtual void ShowDamageEnemyText(int amount, bool critical, int x, int y) = 0;
    virtual void RenewHp() = 0;
    virtual void hideLifeBar(bool hide) = 0;
    virtual void updateTaskInterface() = 0;
    virtual void DeathEffect(int x, int y, DebrisKind kind, bool bullet) = 0;
    virtual void AddParticle(float x, float y, ParticleKind kind, Container& into) = 0;
    virtual void SwapDepth() = 0;
    virtual void ShowHeadshot() = 0;
    virtual void ShowEffectZombieHitDisplay(int y) = 0;
    virtual void EndEnemyBullet(DisplayObject& bullet, bool damage) = 0;
    virtual void KillBox(Box& box) = 0;
    virtual void BoxOnFloor(Box& box) = 0;
    virtual void KillBarrel(Barrel& barrel) = 0;
    // Takes a dead enemy off the run (corpses of a boss fight).
    virtual void dropEnemy(Enemy& enemy) = 0;
    // Takes an enemy that escaped past the left edge off the run.
    virtual void escapeEnemy(Enemy& enemy) = 0;
    // The rocket's picture, from the run's pool, and back.
    virtual std::shared_ptr<Movie> takeRocket() = 0;
    virtual void giveRocket(std::shared_ptr<Movie> rocket) = 0;

protected:
    static void setCurrent(RunView* view) { current_ = view; }

private:
    inline static RunView* current_ = nullptr;
};

}  // namespace bw
