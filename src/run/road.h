// Everything that lies on the road scrolls with it and goes once it has left the screen; trash decals
// dress the road; in the run back the road brings lines of coins and barrels to the fleeing hero.
#pragma once

#include <memory>

#include "engine/image.h"
#include "movie/movie.h"

namespace bw {

class World;

class Road {
public:
    explicit Road(World& w) : w(w) {}

    // One frame of the road; a coin that raises the hand hint ends it early.
    void MoveTrash();
    void MakeTrash();
    void AddCustomTrashImage(const std::shared_ptr<Image>& piece);
    void MakeBackWave();

private:
    void giveBackTrash(const DisplayPtr& item);
    void MakeCoinBackWave(int x, int y);
    void MakeBarrelBackWave(int x, int y);
    void DelRunCoin(const std::shared_ptr<Movie>& coin);

    World& w;
};

}  // namespace bw
