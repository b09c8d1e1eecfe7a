// The wave tables: which enemies come, and when, by the world's spawn counter. `basicWave` serves
// normal runs and the tutorial run (counter -1); `specialWave` has three stages (the special task's
// `num`), each a list of alternative sets of segments. Waits are in sixtieths of a second of run time.
#pragma once

#include <climits>
#include <string_view>
#include <vector>

namespace bw {

// Height of an entry's enemies: spread evenly over the band (`y` absent), or at random (`y` -1).
enum class SpawnHeight { Spread, Random };

// The band an enemy is placed in: the road (`pos` absent), or for flyers "all" or "top".
enum class Band { Road, All, Top };

struct SpawnEntry {
    std::string_view id;
    int num;
    int delay;
    // A further wait, uniform from 0 to delayRnd - 1.
    int delayRnd;
    SpawnHeight y;
    Band pos;
};

// Inclusive range of spawn-counter values in which a segment fires.
struct SpawnRange {
    int from;
    int to;
};

struct WaveSegment {
    SpawnRange spawn;
    std::vector<SpawnEntry> enemies;
};

using WaveSet = std::vector<WaveSegment>;
using WaveStage = std::vector<WaveSet>;

// The last segment of each table runs without end.
inline constexpr int kWaveEnd = INT_MAX;

const std::vector<WaveSegment>& basicWaveTable();
const std::vector<WaveStage>& specialWaveTable();

}  // namespace bw
