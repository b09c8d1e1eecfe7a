/*
 * Turns a weapon's damage field and the caller's draw into whole hit points, drawing nothing
 * itself.
 */
#include "actors/damage_roll.h"

#include <cmath>
#include <string_view>

#include "data/hero_object.h"

namespace bw {

namespace {
struct Bonus {
    std::string_view character;
    Weapon weapon;
    double share;
};
constexpr Bonus kBonuses[] = {{"player_mc", Weapon::Revolver, 0.05},
                              {"player4_mc", Weapon::Shootgun, 0.08},
                              {"player2_mc", Weapon::Machingun, 0.10},
                              {"player3_mc", Weapon::Bazooka, 0.15}};
}  // namespace

int weaponDamage(const HeroObject& hero, Weapon weapon, double roll, bool characterBonus) {
    int d = hero.weapon(weapon).d;
    int damage = d + int(std::floor(roll * d / 4.0));
    // The bonus is a share of the rolled damage, rounded to nearest: d = 20 and roll 0.5 give 22,
    // and a share of 0.15 adds 3.
    if (characterBonus)
        for (const Bonus& b : kBonuses)
            if (b.character == hero.selectedChar && b.weapon == weapon)
                damage += int(std::floor(damage * b.share + 0.5));
    return damage;
}

}  // namespace bw
