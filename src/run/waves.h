// Waves of ordinary enemies, driven by distance: at each spawn tick the run schedules the segments of
// its wave table that match the spawn counter; each scheduled enemy comes at the road's right edge
// with hit points that grow with the counter. Delays are frames at 60 a second.
#pragma once

#include <string>

#include "data/wave_table.h"

namespace bw {

class World;

class Waves {
public:
    explicit Waves(World& w) : w(w) {}

    int currentPosition = 0;
    int nextDoSpawnTime = 300;

    void doSpawn();
    void proceedSpawn(const WaveSegment& segment);
    // tx 0: at the stage width + 300.
    void MakeEnemy(const std::string& id, int ty = 0, int tx = 0);

private:
    World& w;
};

}  // namespace bw
