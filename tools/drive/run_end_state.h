// The driver's view of how a run ends: the end house on the road and the results laid over the run.
#pragma once

#include <nlohmann/json.hpp>

namespace bw {
class World;
}

namespace bw::drive {

// Null while no end house stands on the road, false while it lies ahead, true once the hero reached it.
nlohmann::json endHouseState(const World& w);
// Null without results; else which end they close, their bonus and whether their buttons have landed.
nlohmann::json resultsState();

}  // namespace bw::drive
