// The shop's price lists: per weapon, five damage upgrades and a run of ammunition packs. A row costs
// `p` of currency `w` and adds `a` hit points to the weapon's damage or `a` rounds to its stock.
#pragma once

#include "data/currency.h"
#include "data/weapon.h"

#include <span>

namespace bw {

struct PriceRow {
    Currency w;
    int p;
    int a;
};

// `allPrice`: the lists keyed `<weapon key>_damage` and `<weapon key>_ammo`.
struct PriceLists {
    std::span<const PriceRow> damage(Weapon weapon) const;
    std::span<const PriceRow> ammo(Weapon weapon) const;
};

}  // namespace bw
