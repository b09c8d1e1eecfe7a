// The five playable characters in shop order. The id is also the hero's movie symbol and the frame
// label of character icons; the save keeps `kills` and `bought` by id.
#pragma once

#include "data/currency.h"
#include "data/weapon.h"

#include <array>
#include <string_view>

namespace bw {

struct Cost {
    Currency w;
    int p;
};

struct CharacterRow {
    std::string_view id;
    int kills;
    // The hero's hit points with this character.
    int hp;
    Cost cost;
    // Text key of the name; with "_abil" appended, the ability line.
    std::string_view nameTxt;
    std::string_view txt;
    bool bought;
    // The ability: a damage bonus in percent on one weapon's rolls against enemies and bosses, and
    // chickens added to each chicken-gun shot. The shop names the weapon in the ability line.
    Weapon abilityWeapon;
    int damageBonusPercent;
    int extraChickens;
};

inline constexpr int kCharacterCount = 5;

// The character bought with rings; its price caps the rings a player holds.
inline constexpr std::string_view kRingCharacter = "player5_mc";
// The character the "dolores" task asks for.
inline constexpr std::string_view kDoloresCharacter = "player4_mc";

const std::array<CharacterRow, kCharacterCount>& defaultCharacters();

}  // namespace bw
