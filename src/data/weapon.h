// The six weapons, in the one order every table, record and weapon movie frame uses.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace bw {

enum class Weapon { Revolver, Shootgun, Machingun, Bazooka, Chickengun, Sniper };

inline constexpr std::array<Weapon, 6> kWeapons = {Weapon::Revolver, Weapon::Shootgun,   Weapon::Machingun,
                                                   Weapon::Bazooka,  Weapon::Chickengun, Weapon::Sniper};

// The weapon key as the save, the price lists and the text keys spell it ("shootgun", "machingun").
std::string_view weaponKey(Weapon weapon);
std::optional<Weapon> parseWeapon(std::string_view key);

// Position in the weapon order, which is also the frame of every movie that shows a weapon.
constexpr int weaponIndex(Weapon weapon) { return static_cast<int>(weapon); }

}  // namespace bw
