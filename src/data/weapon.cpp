/*
 * Turns a weapon into its text key and back through one table.
 */
#include "data/weapon.h"

namespace bw {

namespace {
// Indexed by the enum's value, so the two orders must match.
constexpr std::array<std::string_view, 6> kKeys = {"revolver", "shootgun",   "machingun",
                                                   "bazooka",  "chickengun", "sniper"};
}

std::string_view weaponKey(Weapon weapon) { return kKeys[static_cast<std::size_t>(weapon)]; }

std::optional<Weapon> parseWeapon(std::string_view key) {
    for (Weapon weapon : kWeapons) {
        if (weaponKey(weapon) == key) return weapon;
    }
    return std::nullopt;
}

}  // namespace bw
