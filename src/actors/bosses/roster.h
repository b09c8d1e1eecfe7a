// The bosses that a player can meet: makeBoss gives the actor of a boss table row, or null for a
// boss that is not on the road yet (its mark then passes without a fight).
#pragma once

#include <memory>

#include "actors/bosses/boss_actor.h"

namespace bw {

std::shared_ptr<BossActor> makeBoss(BossRow& row);

}  // namespace bw
