/*
 * Lists what each weapon's damage upgrades and ammunition packs cost and give, and picks the list
 * for a weapon. Data uses the number already bought as the index, so rows are sold strictly from
 * first to last. Those counts are saved, so inserting or reordering rows changes what an existing
 * player is offered next. Buying takes the price from the row's currency and adds the last number
 * to the weapon's damage or rounds.
 */
#include "data/price_table.h"

#include <array>

namespace bw {

namespace {
// Each row below reads currency, price, amount gained.
constexpr Currency G = Currency::Gold;
constexpr Currency E = Currency::Gem;

// Amounts add up rather than replace: all five upgrades cost 10600 gold and add 8 + 14 + 25 + 30 +
// 40 = 117 damage. The five rows match kMaxDamageLevel, where Data stops offering; a sixth row
// would not be sold unless that limit rises too.
constexpr std::array<PriceRow, 5> kRevolverDamage = {
    {{G, 165, 8}, {G, 410, 14}, {G, 1150, 25}, {G, 2885, 30}, {G, 5990, 40}}};
// The 29 packs add 301 rounds together. Ammunition has no separate level limit, so the list's
// length decides when it sells out.
constexpr std::array<PriceRow, 29> kRevolverAmmo = {
    {{G, 50, 5},    {G, 100, 6},   {G, 200, 7},    {G, 350, 8},    {G, 500, 8},   {G, 725, 8},
     {G, 850, 9},   {G, 950, 9},   {G, 1100, 10},  {G, 1350, 10},  {G, 1500, 11}, {G, 1750, 11},
     {G, 2000, 11}, {G, 2250, 11}, {G, 2500, 11},  {G, 2750, 11},  {G, 3000, 11}, {G, 3500, 12},
     {G, 4000, 12}, {G, 4500, 12}, {G, 5000, 12},  {G, 5500, 12},  {G, 6000, 12}, {G, 7000, 12},
     {G, 8000, 12}, {G, 9000, 12}, {G, 10000, 12}, {G, 11000, 12}, {G, 12000, 12}}};
// The last upgrade switches to gems: 7305 gold buys the first four, then 85 gems the fifth.
constexpr std::array<PriceRow, 5> kShootgunDamage = {
    {{G, 250, 10}, {G, 555, 18}, {G, 1950, 30}, {G, 4550, 35}, {E, 85, 55}}};
constexpr std::array<PriceRow, 29> kShootgunAmmo = {
    {{G, 150, 5},   {G, 200, 6},   {G, 350, 6},   {G, 500, 7},   {G, 650, 7},   {G, 900, 8},
     {G, 1050, 8},  {G, 1200, 8},  {G, 1350, 8},  {G, 1500, 8},  {G, 1650, 8},  {G, 1800, 8},
     {G, 1950, 8},  {G, 2100, 9},  {G, 2250, 9},  {G, 2500, 9},  {G, 2750, 9},  {G, 3000, 9},
     {G, 3250, 9},  {G, 3500, 10}, {G, 4000, 10}, {G, 4500, 10}, {G, 5000, 10}, {G, 5500, 10},
     {G, 6000, 10}, {G, 6500, 10}, {G, 7000, 10}, {G, 8000, 10}, {G, 9000, 10}}};
constexpr std::array<PriceRow, 5> kMachingunDamage = {
    {{G, 350, 7}, {G, 655, 13}, {G, 2250, 22}, {G, 5260, 26}, {E, 105, 33}}};
// Twelve gold packs of 25 give 300 rounds, then eight gem packs give 275 more. The price falls
// from 2250 to 55 at the switch because the currency changes, so compare prices within one
// currency.
constexpr std::array<PriceRow, 20> kMachingunAmmo = {
    {{G, 150, 25},  {G, 255, 25},  {G, 450, 25},  {G, 650, 25},  {G, 850, 25},  {G, 1050, 25}, {G, 1250, 25},
     {G, 1450, 25}, {G, 1650, 25}, {G, 1850, 25}, {G, 2050, 25}, {G, 2250, 25}, {E, 55, 30},   {E, 75, 30},
     {E, 100, 35},  {E, 110, 35},  {E, 120, 35},  {E, 130, 35},  {E, 140, 35},  {E, 150, 40}}};
constexpr std::array<PriceRow, 5> kBazookaDamage = {
    {{G, 500, 35}, {G, 855, 40}, {G, 2430, 45}, {E, 78, 50}, {E, 145, 75}}};
// Eleven gold packs add 45 rounds and six gem packs add 42, so a gem pack gives more at once.
constexpr std::array<PriceRow, 17> kBazookaAmmo = {{{G, 500, 5},
                                                    {G, 650, 4},
                                                    {G, 780, 4},
                                                    {G, 950, 4},
                                                    {G, 1150, 4},
                                                    {G, 1350, 4},
                                                    {G, 1500, 4},
                                                    {G, 1750, 4},
                                                    {G, 1900, 4},
                                                    {G, 2100, 4},
                                                    {G, 2350, 4},
                                                    {E, 76, 7},
                                                    {E, 88, 7},
                                                    {E, 100, 7},
                                                    {E, 115, 7},
                                                    {E, 125, 7},
                                                    {E, 135, 7}}};
constexpr std::array<PriceRow, 5> kChickengunDamage = {
    {{E, 50, 30}, {E, 65, 40}, {E, 85, 50}, {E, 115, 60}, {E, 235, 100}}};
constexpr std::array<PriceRow, 12> kChickengunAmmo = {{{G, 700, 5},
                                                       {G, 1250, 3},
                                                       {E, 30, 4},
                                                       {E, 40, 4},
                                                       {E, 50, 5},
                                                       {E, 60, 5},
                                                       {E, 75, 5},
                                                       {E, 90, 5},
                                                       {E, 125, 5},
                                                       {E, 150, 5},
                                                       {E, 275, 5},
                                                       {E, 310, 5}}};
constexpr std::array<PriceRow, 5> kSniperDamage = {
    {{E, 55, 30}, {E, 75, 40}, {E, 105, 45}, {E, 155, 55}, {E, 355, 100}}};
// One gold pack opens the list and the other thirteen take gems; each of the 14 adds 5 rounds, 70
// in all.
constexpr std::array<PriceRow, 14> kSniperAmmo = {{{G, 1250, 5},
                                                   {E, 25, 5},
                                                   {E, 30, 5},
                                                   {E, 35, 5},
                                                   {E, 40, 5},
                                                   {E, 45, 5},
                                                   {E, 50, 5},
                                                   {E, 60, 5},
                                                   {E, 75, 5},
                                                   {E, 90, 5},
                                                   {E, 115, 5},
                                                   {E, 140, 5},
                                                   {E, 160, 5},
                                                   {E, 175, 5}}};
}  // namespace

// The returned span views a constant array, so a row pointer taken from it stays valid while the
// level changes. A value outside the enum gets an empty span, which rowAt turns into no offer.
std::span<const PriceRow> PriceLists::damage(Weapon weapon) const {
    switch (weapon) {
        case Weapon::Revolver: return kRevolverDamage;
        case Weapon::Shootgun: return kShootgunDamage;
        case Weapon::Machingun: return kMachingunDamage;
        case Weapon::Bazooka: return kBazookaDamage;
        case Weapon::Chickengun: return kChickengunDamage;
        case Weapon::Sniper: return kSniperDamage;
    }
    return {};
}

// Lengths differ by weapon, from 12 packs for Chickengun to 29 for Revolver and Shootgun, so
// callers must check the index against the span.
std::span<const PriceRow> PriceLists::ammo(Weapon weapon) const {
    switch (weapon) {
        case Weapon::Revolver: return kRevolverAmmo;
        case Weapon::Shootgun: return kShootgunAmmo;
        case Weapon::Machingun: return kMachingunAmmo;
        case Weapon::Bazooka: return kBazookaAmmo;
        case Weapon::Chickengun: return kChickengunAmmo;
        case Weapon::Sniper: return kSniperAmmo;
    }
    return {};
}

}  // namespace bw
