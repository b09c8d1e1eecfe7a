// The player record: balances, the six weapons' rounds, damage and purchase counts, best results and
// the task held. Saved whole; the save names a balance by its currency text and a weapon field by
// weapon key plus "_bullet", "_d", "_damage" or "_ammo".
#pragma once

#include "data/currency.h"
#include "data/task.h"
#include "data/weapon.h"

#include <array>
#include <optional>
#include <string>

namespace bw {

struct WeaponStock {
    // Rounds a run starts with.
    int bullet = 0;
    // Base damage of one hit, in hit points.
    int d = 0;
    // Damage upgrades bought (0 to 5), the index of the next damage price row.
    int damage = 0;
    // Ammunition packs bought, the index of the next ammunition price row.
    int ammo = 0;

    bool operator==(const WeaponStock&) const = default;
};

// Best results; -10 lies below any real result, so the first check always sets a record.
struct Records {
    static constexpr int kUnset = -10;
    int kills = kUnset;
    // Enemies killed, headshots and distance units of one run; the best bar-minigame score.
    int headshots = kUnset;
    int distance = kUnset;
    int minigame = kUnset;

    bool operator==(const Records&) const = default;
};

// Damage upgrades per weapon; at this level no upgrade is offered.
inline constexpr int kMaxDamageLevel = 5;

struct HeroObject {
    std::string selectedChar = "player_mc";
    int gold = 0;
    int gem = 0;
    // In weapon order: the stock of the tutorial run.
    std::array<WeaponStock, 6> weapons = {{{10, 10}, {15, 40}, {50, 14}, {0, 85}, {5, 110}, {0, 140}}};
    Records records;
    // Rings toward the ring-priced character, never above its price.
    int ring = 0;
    std::optional<Task> currentTask;

    int& balance(Currency currency);
    int balance(Currency currency) const;
    WeaponStock& weapon(Weapon w) { return weapons[static_cast<std::size_t>(weaponIndex(w))]; }
    const WeaponStock& weapon(Weapon w) const { return weapons[static_cast<std::size_t>(weaponIndex(w))]; }

    bool operator==(const HeroObject&) const = default;
};

}  // namespace bw
