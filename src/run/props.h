// Crates that drop onto the road, barrels that blow up, their cracks, the run's explosions and the
// shake of the game layer.
#pragma once

#include <memory>

#include "movie/movie.h"

namespace bw {

class World;
class Box;
class Barrel;

class RoadProps {
public:
    explicit RoadProps(World& w) : w(w) {}

    void MakeBox();
    void BoxOnFloor(Box& box);
    void KillBox(Box& box);
    void MakeBarrel();
    void KillBarrel(Barrel& barrel);
    void MakeBoom(int x, int y);
    void MakeBoomBarrel(int x, int y, bool game = false);
    void addBoom4ToEffects(int x, int y);
    void MakeCrack(float x, float y, double bossLife = 0);
    void RemoveBoom(const std::shared_ptr<Movie>& boom);
    void BoomDisplay(bool boolX = false, bool boolY = false, float power = 20, bool big = false);

private:
    std::shared_ptr<Movie> explosion(int n, int x, int y);
    void MakeBoomBarrelMini(int x, int y, int number);

    World& w;
};

}  // namespace bw
