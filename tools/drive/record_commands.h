// Driver commands that set up a player's position and look at what a screen shows:
//   set PATH VALUE     sets a field of the save record (dotted path into savedObject, e.g.
//                      heroObject.gold 5000, allBoss.7.death true, tutorial.mini true) and saves
//   visible NAME BOOL  fails unless a display named NAME (or a path a/b) is shown or hidden as said
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace bw {
class Main;
}

namespace bw::drive {

// The answer to one of the commands above, or nothing when `words` is another command.
std::optional<nlohmann::json> recordCommand(Main& main, const std::vector<std::string>& words);

}  // namespace bw::drive
