// How the bot deals with a boss's extra targets (the cactus's flowers): it shoots the one that will
// strike first and steps out of the row of one that is about to.
#pragma once

#include <memory>

#include "actors/bosses/boss_actor.h"

namespace bw {
class Hero;
}

namespace bw::drive {

// The extra target furthest grown (then the weakest), or null when there is none.
std::shared_ptr<Movie> mostUrgentTarget(const BossActor& boss);

// A target in its last step whose row (from its foot down 160 points) holds the hero's feet.
bool heroInRipeRow(const BossActor& boss, const Hero& hero);

}  // namespace bw::drive
