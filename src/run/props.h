// Crates that drop onto the road, barrels that blow up, their cracks, the run's explosions and the
// shake of the game layer.
#pragma once

#include <memory>
#include <string>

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
    // An explosion movie of the game library played once at (x, y), gone 0.8 s later.
    void PlayBoom(const std::string& symbol, int x, int y);
    // "explosion1mc" to "explosion4mc".
    static std::string explosionSymbol(int n);
    void MakeBoomBarrel(int x, int y, bool game = false);
    void addBoom4ToEffects(int x, int y);
    void MakeCrack(float x, float y, double bossLife = 0);
    void RemoveBoom(const std::shared_ptr<Movie>& boom);
    void BoomDisplay(bool boolX = false, bool boolY = false, float power = 20, bool big = false);

private:
    std::shared_ptr<Movie> explosion(const std::string& symbol, int x, int y);
    void MakeBoomBarrelMini(int x, int y, int number);

    World& w;
};

}  // namespace bw
