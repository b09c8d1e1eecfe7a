// A debris burst: a handful of pieces thrown out of one point, flying and falling with a small
// hand-made physics step on the framework's frame event (the run's pause does not hold it). Gore that
// comes down on the road becomes road trash; coins and the rest vanish. It removes itself at the end.
#pragma once

#include <memory>
#include <vector>

#include "actors/run_view.h"
#include "engine/container.h"
#include "engine/image.h"
#include "movie/movie.h"

namespace bw {

class Effects : public Container {
public:
    // Put at (x, y); the caller adds it to a layer and calls start().
    Effects(int x, int y, int count, DebrisKind type = DebrisKind::Zombie);
    void start();

private:
    struct Piece {
        int tik;
        float sx, sy, rot;
        std::shared_ptr<Image> mov;
        int part;  // gore part number, 0 for a coin
    };
    void step();
    void finish();

    DebrisKind _type;
    int count_;
    std::shared_ptr<Movie> greenMc;
    std::vector<Piece> movArr;
    int listener_ = 0;
};

}  // namespace bw
