// The one holder of the game's tables and of the player's progress. Every screen reads and writes
// its members in place; the save (save_record.h) copies the progress in and out.
#pragma once

#include "data/boss_table.h"
#include "data/character_table.h"
#include "data/enemy_table.h"
#include "data/hero_object.h"
#include "data/price_table.h"
#include "data/tutorial.h"
#include "data/wave_table.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace bw {

struct BossesKilled {
    // Bosses killed at least once, and kills of all bosses together.
    int killed = 0;
    int totalkills = 0;
};

class Data {
public:
    // Runs started: -1 for a new player, 0 once the tutorial run has begun.
    int countPlay = -1;
    Tutorial tutorial;
    HeroObject heroObject;
    PriceLists allPrice;
    std::span<const EnemyRow> allEnemy = allEnemyRows();
    std::span<const WaveStage> specialWave = specialWaveTable();
    std::span<const WaveSegment> basicWave = basicWaveTable();
    std::span<const int> bossOrder = kBossOrder;
    std::array<BossRow, kBossCount> allBoss = defaultBosses();
    std::array<CharacterRow, kCharacterCount> characters = defaultCharacters();

    // The lookups give the live row, or null when no row has the id.
    CharacterRow* ReturnCharById(std::string_view id);
    const CharacterRow* ReturnCharById(std::string_view id) const;
    BossRow* ReturnBossById(int id);
    const BossRow* ReturnBossById(int id) const;
    BossesKilled ReturnBossesKilled() const;
    const EnemyRow* ReturnEnemy(std::string_view id) const;

    // The next damage upgrade or ammunition pack of a weapon, or null when fully upgraded or sold out.
    const PriceRow* nextDamageRow(Weapon weapon) const;
    const PriceRow* nextAmmoRow(Weapon weapon) const;
    bool affordable(const PriceRow& row) const { return heroObject.balance(row.w) >= row.p; }
    // Pays for the next row and applies it; false (and nothing changes) when none is offered or the
    // balance is short.
    bool buyDamage(Weapon weapon);
    bool buyAmmo(Weapon weapon);

    // A trophy reward waits in the gallery: a boss killed whose reward was not collected.
    bool trophyRewardWaiting() const;
    // Some weapon's next upgrade or ammunition pack can be paid now.
    bool weaponOfferAffordable() const;
    // Something new to spend on: either of the two above.
    bool somethingNew() const { return trophyRewardWaiting() || weaponOfferAffordable(); }

    // The ring-priced character's price, which also caps the rings held.
    int ringCap() const;
};

}  // namespace bw
