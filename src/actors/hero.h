// The player's gunslinger in a run: the selected character's movie, hit points, the weapon in hand and
// a few flags. He aims his gun arm ("Layer 4") at each shot, drifts toward the touched edge of the road,
// takes strikes, rides the horse, falls, and dodges up and down the road in boss fights. Positions are
// stage points with the origin at his feet; the arm's rotation is in radians.
#pragma once

#include <memory>
#include <string>

#include "data/weapon.h"
#include "engine/container.h"
#include "movie/movie.h"

namespace bw {

class Hero : public Container {
public:
    Hero();

    std::shared_ptr<Movie> movie;
    int hp = 0;
    int hpMax = 0;
    Weapon attackType = Weapon::Revolver;
    bool cd = false;
    bool immortal = false;
    bool death = false;
    int posY = 1;
    int startX = 0, startY = 0;
    int traceInt = 0;

    // The gun arm and its shot animation.
    std::shared_ptr<Movie> arm() const;

    void Run(const std::string& anim = "go");
    void AnimKick();
    void changeFaceAnimation();
    void GoHorse();
    void TurnGun(int x, int y);
    void removeMovementDelayedCalls();
    void StayToBoss(double del = 0);
    void StayAndRandMove();
    void ReturnCd() { cd = false; }
    // Changes the hit points by `kof`; false when refused (dead, or immortal and hurt).
    bool GetHp(int kof, bool nearHero = true, int tx = 0, int ty = 0,
               const std::string& soundEfx = "default");
    void SwapWeapon(Weapon id);
    // The run back begins: every tween of the hero stops and he stands at once mid-screen on his home row.
    void StartPosition();
    void ReturnRotation();
    void StartCombatPosition();
    void RenewHp() { hp = hpMax; }

private:
    void Stay();
    void RunToRand(double w, float t);
    void pose(const std::string& label);
    void death_();
    std::shared_ptr<Movie> body() const;
    std::shared_ptr<Movie> head() const;

    std::string anim_status;
};

}  // namespace bw
