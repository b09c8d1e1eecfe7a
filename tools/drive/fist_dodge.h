// The bot's answer to a lane strike from above (Big Dude's fist): which way to step while it falls.
#pragma once

#include <optional>

namespace bw {
class World;
}

namespace bw::drive {

// -1 (up a lane) or +1 (down a lane) while a falling fist would still strike the hero where he
// stands; nothing when he is safe or no fist falls.
std::optional<int> fistDodge(const World& w);

}  // namespace bw::drive
