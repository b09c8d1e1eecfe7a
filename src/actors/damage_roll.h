// The one damage roll of the hero's weapons: d + floor(r × d / 4) with d the weapon's damage field of
// the player record, plus the played character's bonus against enemies and bosses (not crates).
#pragma once

#include "data/weapon.h"

namespace bw {

struct HeroObject;

// `roll` is a uniform draw in [0, 1).
int weaponDamage(const HeroObject& hero, Weapon weapon, double roll, bool characterBonus);

}  // namespace bw
