// The horse stable at the start of a segment: a free or paid ride at 60 units a frame to the next
// boss, untouchable, when that boss was beaten before; otherwise an empty stable.
#pragma once

#include "engine/display_object.h"

namespace bw {

class World;

class Horse {
public:
    explicit Horse(World& w) : w(w) {}

    void AddSpeedUp();
    void SpeedUp(DisplayObject& tapArea);
    // speed < 0: back to the walking speed.
    void stopHorse(float speed = -1);

private:
    World& w;
};

}  // namespace bw
