/*
 * Looks up rows, sells weapon upgrades and ammunition, and answers which offers are open. Each
 * purchase count is also the index of the next price row, so a sale moves the offer on by itself.
 * The buy methods and the affordability check use the same row lookups, so both judge the same
 * offer.
 */
#include "data/data.h"

#include <algorithm>

#include "data/capped_count.h"

namespace bw {

namespace {
// The constness of `rows` carries into the returned pointer, so one template serves both kinds of
// overload. The pointer leads into the container itself, and the first match wins.
template <typename Rows, typename Id>
auto* findById(Rows& rows, const Id& id) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.id == id; });
    return it == rows.end() ? nullptr : &*it;
}

// An index at the end of the list is the normal sold-out case and gives null.
const PriceRow* rowAt(std::span<const PriceRow> list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}
}  // namespace

CharacterRow* Data::ReturnCharById(std::string_view id) { return findById(characters, id); }
const CharacterRow* Data::ReturnCharById(std::string_view id) const { return findById(characters, id); }
BossRow* Data::ReturnBossById(int id) { return findById(allBoss, id); }
const BossRow* Data::ReturnBossById(int id) const { return findById(allBoss, id); }
const EnemyRow* Data::ReturnEnemy(std::string_view id) const { return findById(allEnemy, id); }

BossesKilled Data::ReturnBossesKilled() const {
    BossesKilled result;
    for (const BossRow& boss : allBoss) {
        // A boss killed three times adds 1 here and 3 to the total.
        if (boss.deathQuan > 0) ++result.killed;
        addCapped(result.totalkills, boss.deathQuan);
    }
    return result;
}

const PriceRow* Data::nextDamageRow(Weapon weapon) const {
    int level = heroObject.weapon(weapon).damage;
    return level < kMaxDamageLevel ? rowAt(allPrice.damage(weapon), level) : nullptr;
}

const PriceRow* Data::nextAmmoRow(Weapon weapon) const {
    return rowAt(allPrice.ammo(weapon), heroObject.weapon(weapon).ammo);
}

bool Data::buyDamage(Weapon weapon) {
    const PriceRow* row = nextDamageRow(weapon);
    if (!row || !affordable(*row)) return false;
    heroObject.balance(row->w) -= row->p;
    WeaponStock& stock = heroObject.weapon(weapon);
    addCapped(stock.d, row->a);
    // Raising the level turns the offer to the next row: after the 165 gold Revolver upgrade at
    // level 0, level 1 offers the 410 gold one.
    ++stock.damage;
    return true;
}

bool Data::buyAmmo(Weapon weapon) {
    const PriceRow* row = nextAmmoRow(weapon);
    if (!row || !affordable(*row)) return false;
    heroObject.balance(row->w) -= row->p;
    WeaponStock& stock = heroObject.weapon(weapon);
    addCapped(stock.bullet, row->a);
    ++stock.ammo;
    return true;
}

bool Data::trophyRewardWaiting() const {
    return std::any_of(allBoss.begin(), allBoss.end(),
                       [](const BossRow& boss) { return boss.death && !boss.rewarded; });
}

bool Data::weaponOfferAffordable() const {
    return std::any_of(kWeapons.begin(), kWeapons.end(), [this](Weapon weapon) {
        const PriceRow* upgrade = nextDamageRow(weapon);
        const PriceRow* pack = nextAmmoRow(weapon);
        return (upgrade && affordable(*upgrade)) || (pack && affordable(*pack));
    });
}

int Data::ringCap() const {
    const CharacterRow* row = ReturnCharById(kRingCharacter);
    return row ? row->cost.p : 0;
}

}  // namespace bw
