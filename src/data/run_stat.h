// The counters of the run in progress, reset at every run start and never saved.
#pragma once

namespace bw {

struct Stat {
    // Enemies that died during the run, whatever killed them.
    int kill = 0;
    // Shots fired and shots that struck; accuracy is hits / shots.
    int shots = 0;
    int hits = 0;
    int headshot = 0;
    // Distance units (100 show as one metre), copied in when the run ends.
    int distance = 0;

    bool operator==(const Stat&) const = default;
};

}  // namespace bw
