/*
 * Supplies the starting rows of the characters as one constant table, returned by reference, so
 * purchases and kills have to be kept in a copy. Only the first row starts out bought.
 */
#include "data/character_table.h"

namespace bw {

// Row order follows neither the symbols nor the text keys: the second row is "player5_mc" with
// "_char5_name", the third "player4_mc" with "_char2_name". Neither number can stand in for the
// row index.
const std::array<CharacterRow, kCharacterCount>& defaultCharacters() {
    // id, kills, hp, cost, nameTxt, txt, bought, ability weapon, damage bonus %, extra chickens
    static constexpr std::array<CharacterRow, kCharacterCount> kRows = {{
        {"player_mc",
         0,
         300,
         {Currency::Gold, 1000},
         "_char1_name",
         "_char1_txt",
         true,
         Weapon::Revolver,
         5,
         0},
        {"player5_mc",
         0,
         500,
         {Currency::Ring, 100},
         "_char5_name",
         "_char5_txt",
         false,
         Weapon::Chickengun,
         0,
         1},
        {"player4_mc",
         0,
         375,
         {Currency::Gold, 2750},
         "_char2_name",
         "_char2_txt",
         false,
         Weapon::Shootgun,
         8,
         0},
        {"player2_mc",
         0,
         450,
         {Currency::Gem, 150},
         "_char3_name",
         "_char3_txt",
         false,
         Weapon::Machingun,
         10,
         0},
        {"player3_mc",
         0,
         550,
         {Currency::Gem, 250},
         "_char4_name",
         "_char4_txt",
         false,
         Weapon::Bazooka,
         15,
         0},
    }};
    return kRows;
}

}  // namespace bw
