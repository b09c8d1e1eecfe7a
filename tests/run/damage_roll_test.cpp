// The one damage roll: d + floor(r × d / 4), with the played character's bonus on its own weapon only.
#include <gtest/gtest.h>

#include "actors/damage_roll.h"
#include "data/hero_object.h"

namespace bw {
namespace {

// At r = 0 the roll adds nothing; at 0.999 it adds 0.999 × 10 / 4 = 2.4975, floored to 2, so
// rounding up would show here as 13.
TEST(DamageRoll, RollsBetweenDAndAQuarterMore) {
    HeroObject hero;
    hero.weapon(Weapon::Revolver).d = 10;
    EXPECT_EQ(weaponDamage(hero, Weapon::Revolver, 0, false), 10);
    EXPECT_EQ(weaponDamage(hero, Weapon::Revolver, 0.999, false), 12);
}

TEST(DamageRoll, TheCharacterBonusFitsItsWeapon) {
    struct Case {
        const char* character;
        Weapon weapon;
        int d;
        int expected;
    };
    const Case cases[] = {
        {"player_mc", Weapon::Revolver, 100, 105},  {"player_mc", Weapon::Shootgun, 100, 100},
        {"player4_mc", Weapon::Shootgun, 100, 108}, {"player2_mc", Weapon::Machingun, 100, 110},
        {"player3_mc", Weapon::Bazooka, 100, 115},  {"player5_mc", Weapon::Chickengun, 100, 100},
        {"player_mc", Weapon::Revolver, 10, 11},  // 10.5 rounds half up
    };
    // Rows with equal d and expected values are pairs without a bonus, such as player_mc with the
    // Shootgun.
    for (const Case& c : cases) {
        HeroObject hero;
        hero.selectedChar = c.character;
        hero.weapon(c.weapon).d = c.d;
        // The roll is held at r = 0, so any difference from d is the bonus alone: 100 becomes 105
        // for player_mc with the Revolver.
        EXPECT_EQ(weaponDamage(hero, c.weapon, 0, true), c.expected) << c.character;
        EXPECT_EQ(weaponDamage(hero, c.weapon, 0, false), c.d) << "crates take no bonus";
    }
}

}  // namespace
}  // namespace bw
