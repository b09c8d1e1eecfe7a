// A driver command that strikes the boss of a fight directly, as the run does for a shot that lands
// on it, without aiming past the zombies in front of it:
//   hitboss WEAPON     one hit of that weapon ("revolver", "shootgun", ...) with no hit point
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace bw::drive {

// The answer to the command above, or nothing when `words` is another command.
std::optional<nlohmann::json> bossCommand(const std::vector<std::string>& words);

}  // namespace bw::drive
