/*
 * Compares the game's fixed tables with values written out a second time here, so that an
 * accidental edit to a checked row fails a test. The text keys are converted both ways, and the
 * price, boss, character and enemy tables are checked for their length, order and selected rows.
 * The wave tables are then checked against the enemy table, since a wave names its enemies by id.
 * The tests share no state and only read the tables.
 */
#include "data/data.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace bw {

TEST(Keys, TextsRoundTripInTheirOrder) {
    // These spellings are the keys used in saved records, as in shootgun_bullet, so they have to
    // stay as they are. The list is in weaponIndex order, which other tables rely on for their
    // rows.
    const char* weapons[] = {"revolver", "shootgun", "machingun", "bazooka", "chickengun", "sniper"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(weaponKey(kWeapons[i]), weapons[i]);
        EXPECT_EQ(parseWeapon(weapons[i]), kWeapons[i]);
        EXPECT_EQ(weaponIndex(kWeapons[i]), i);
    }
    for (Currency c : {Currency::Gold, Currency::Gem, Currency::Ring})
        EXPECT_EQ(parseCurrency(currencyText(c)), c);
    EXPECT_EQ(currencyText(Currency::Gem), "gem");
    for (const char* kind : {"kill", "headshot", "killboss", "barrel", "return", "killgun", "coins", "box",
                             "killboss100", "dolores", "special"}) {
        // An assertion and not an expectation, because the next line dereferences the result.
        ASSERT_TRUE(parseTaskKind(kind)) << kind;
        EXPECT_EQ(taskKindText(*parseTaskKind(kind)), kind);
    }
    // Matching is exact and respects case: Revolver fails for its capital and gems for one letter
    // too many. "no" has to fail as a task kind because a saved record uses it for having had no
    // task.
    for (std::string_view bad : {"", "shotgun", "Revolver", "gems", "no"}) {
        EXPECT_FALSE(parseWeapon(bad)) << bad;
        EXPECT_FALSE(parseCurrency(bad)) << bad;
        EXPECT_FALSE(parseTaskKind(bad)) << bad;
    }
    EXPECT_FALSE(countsInRuns(TaskKind::Dolores));
    EXPECT_FALSE(countsInRuns(TaskKind::Special));
    EXPECT_TRUE(countsInRuns(TaskKind::Killgun));
}

TEST(PriceLists, LengthsAndSpotRows) {
    PriceLists prices;
    // One length per weapon, in weaponIndex order. Saved levels share these limits: the sniper has
    // 14 ammo rows, and the save tests load a level of 14 but refuse 15.
    const std::size_t ammoRows[] = {29, 29, 20, 17, 12, 14};
    for (Weapon weapon : kWeapons) {
        // Five damage rows match the highest damage level a saved record may hold, so 6 is refused
        // there.
        EXPECT_EQ(prices.damage(weapon).size(), 5u) << weaponKey(weapon);
        EXPECT_EQ(prices.ammo(weapon).size(), ammoRows[weaponIndex(weapon)]) << weaponKey(weapon);
    }
    struct Case {
        // A view into prices and not a copy, so prices has to outlive the cases.
        std::span<const PriceRow> list;
        std::size_t row;
        Currency w;
        int p, a;
    };
    // Rows count from 0, so row 28 is the last of the revolver's 29. Rows 11 and 12 of the
    // machingun list are both here because the currency changes from Gold to Gem between them.
    const Case cases[] = {
        {prices.damage(Weapon::Revolver), 0, Currency::Gold, 165, 8},
        {prices.damage(Weapon::Revolver), 4, Currency::Gold, 5990, 40},
        {prices.damage(Weapon::Shootgun), 4, Currency::Gem, 85, 55},
        {prices.ammo(Weapon::Revolver), 28, Currency::Gold, 12000, 12},
        {prices.ammo(Weapon::Machingun), 11, Currency::Gold, 2250, 25},
        {prices.ammo(Weapon::Machingun), 12, Currency::Gem, 55, 30},
        {prices.ammo(Weapon::Bazooka), 1, Currency::Gold, 650, 4},
        {prices.ammo(Weapon::Chickengun), 1, Currency::Gold, 1250, 3},
        {prices.damage(Weapon::Chickengun), 4, Currency::Gem, 235, 100},
        {prices.ammo(Weapon::Sniper), 0, Currency::Gold, 1250, 5},
        {prices.ammo(Weapon::Sniper), 13, Currency::Gem, 175, 5},
    };
    for (const Case& c : cases) {
        const PriceRow& row = c.list[c.row];
        EXPECT_EQ(row.w, c.w) << c.p;
        EXPECT_EQ(row.p, c.p);
        EXPECT_EQ(row.a, c.a) << c.p;
    }
    // No price list asks for rings.
    for (Weapon weapon : kWeapons) {
        for (auto list : {prices.damage(weapon), prices.ammo(weapon)}) {
            for (const PriceRow& row : list) EXPECT_NE(row.w, Currency::Ring);
        }
    }
}

TEST(BossTable, RowsOrderAndIndex) {
    const auto& bosses = defaultBosses();
    // Listed by id. A boss's id is also its position in the table and in the saved allBoss list,
    // so moving a row would give a player's stored results to another boss.
    const int hp[] = {30000, 5000, 13000, 18000, 7500,  10000, 21000, 2250, 3400,
                      15500, 640,  10000, 10000, 10000, 10000, 10000, 10000};
    for (int id = 0; id < kBossCount; ++id) {
        const BossRow& row = bosses[id];
        EXPECT_EQ(row.id, id);
        EXPECT_EQ(row.hp, hp[id]) << id;
        // The name counts from 1 while the id counts from 0: id 0 is _boss_1 and id 16 is
        // _boss_17.
        EXPECT_EQ(row.name, "_boss_" + std::to_string(id + 1));
        // The save tests expect the same border at 11 when a stored boss list is too short.
        EXPECT_EQ(row.rewarded, id >= 11) << id;
        EXPECT_FALSE(row.death);
        EXPECT_EQ(row.deathQuan + row.card, 0);
    }
    EXPECT_EQ(bosses[0].mov, "enemy37_mc");
    EXPECT_EQ(bosses[0].rewardQuanGold, 3000);
    EXPECT_EQ(bosses[7].mov, "enemy40_mc");
    EXPECT_DOUBLE_EQ(bosses[7].artDropRate, 0.7);
    EXPECT_EQ(bosses[16].mov, "enemy46_mc");
    // The order holds ids 0 to 10 once each, starting with 7 and ending with 0. Ids 11 to 16,
    // which start as rewarded, are not part of it. The extra parentheses keep the macro from
    // splitting its argument at the commas.
    EXPECT_EQ((std::array<int, 11>{7, 8, 1, 4, 5, 10, 2, 9, 3, 6, 0}), kBossOrder);
    for (int special : kSpecialTaskBosses) EXPECT_DOUBLE_EQ(bosses[special].artDropRate, 0) << special;
}

TEST(CharacterTable, ShopOrderAndPrices) {
    const auto& rows = defaultCharacters();
    // The rows are not in the order of the numbers in their ids: player5_mc comes second and
    // player2_mc fourth. Code that needs a given character has to look it up by id.
    const char* ids[] = {"player_mc", "player5_mc", "player4_mc", "player2_mc", "player3_mc"};
    const int hp[] = {300, 500, 375, 450, 550};
    for (int i = 0; i < kCharacterCount; ++i) {
        EXPECT_EQ(rows[i].id, ids[i]);
        EXPECT_EQ(rows[i].hp, hp[i]);
        // A new player owns the first character and no other.
        EXPECT_EQ(rows[i].bought, i == 0);
    }
    EXPECT_EQ(rows[1].cost.w, Currency::Ring);
    EXPECT_EQ(rows[1].cost.p, 100);
    // The number in this text key is not the one in the id: row 2 is player4_mc.
    EXPECT_EQ(rows[2].nameTxt, "_char2_name");
    EXPECT_EQ(rows[3].cost.w, Currency::Gem);
    EXPECT_EQ(rows[4].damageBonusPercent, 15);
    EXPECT_EQ(rows[4].abilityWeapon, Weapon::Bazooka);
}

TEST(EnemyTable, RowsAreUniqueAndSpotChecked) {
    std::span<const EnemyRow> rows = allEnemyRows();
    EXPECT_EQ(rows.size(), 39u);
    std::set<std::string_view> ids;
    for (const EnemyRow& row : rows) {
        // insert reports false for an id that is already in the set, so a duplicate row is named
        // in the failure. ReturnEnemy looks rows up by id, and a duplicate would be ambiguous.
        EXPECT_TRUE(ids.insert(row.id).second) << row.id;
        EXPECT_FALSE(row.clip.empty()) << row.id;
        // The flag and the shot type state the same fact twice and have to agree.
        EXPECT_EQ(row.attack, row.attackType != EnemyShot::None) << row.id;
        EXPECT_EQ(row.explode, row.id == "small:explode" ? 80 : 1) << row.id;
    }
    Data data;
    const EnemyRow* shield = data.ReturnEnemy("walk:shield");
    ASSERT_TRUE(shield);
    EXPECT_EQ(shield->typeRun, TypeRun::Run);
    EXPECT_TRUE(shield->armor);
    EXPECT_EQ(shield->hp, 250);
    EXPECT_EQ(shield->armorHp, 300);
    const EnemyRow* rocket = data.ReturnEnemy("fly:fire4");
    ASSERT_TRUE(rocket);
    EXPECT_EQ(rocket->attackType, EnemyShot::Rocket);
    EXPECT_DOUBLE_EQ(rocket->speed, 3);
    const EnemyRow* speed1 = data.ReturnEnemy("walk:speed1");
    ASSERT_TRUE(speed1);
    EXPECT_EQ(speed1->clip.size(), 9u);
    EXPECT_EQ(speed1->clip[0], "enemy9_mc");
    EXPECT_EQ(data.ReturnEnemy("small:explode")->clip[0], "enemy14_attack_mc");
    EXPECT_EQ(data.ReturnEnemy("stay:basic_veryeasy")->hp, 55);
    // An unknown id gives a null pointer, which is why the rows above are asserted before they are
    // read.
    EXPECT_EQ(data.ReturnEnemy("nothing"), nullptr);
    for (TypeRun t : {TypeRun::Stay, TypeRun::Run, TypeRun::Fly}) EXPECT_EQ(parseTypeRun(typeRunText(t)), t);
    EXPECT_EQ(parseEnemyShot("feather"), EnemyShot::Feather);
    EXPECT_EQ(enemyShotText(EnemyShot::None), "");
}

namespace {
// Adds up num over the segments whose range contains the counter. Both ends are included, so with
// ranges 0 to 5 and 5 to 10 a counter of 5 counts the enemies of both.
int enemiesAt(const std::vector<WaveSegment>& table, int counter) {
    int total = 0;
    for (const WaveSegment& segment : table) {
        if (segment.spawn.from > counter || segment.spawn.to < counter) continue;
        for (const SpawnEntry& entry : segment.enemies) total += entry.num;
    }
    return total;
}
}  // namespace

TEST(WaveTables, ShapeAndEveryEnemyKnown) {
    Data data;
    ASSERT_EQ(data.basicWave.size(), 35u);
    EXPECT_EQ(data.basicWave.back().spawn.to, kWaveEnd);
    EXPECT_EQ(data.basicWave.back().spawn.from, 350);
    ASSERT_EQ(data.specialWave.size(), 3u);
    // Neighbouring ranges share their border, so two segments fire at 5, 10, 15 and 20.
    const SpawnRange stageRanges[] = {{0, 5}, {5, 10}, {10, 15}, {15, 20}, {20, kWaveEnd}};
    for (const WaveStage& stage : data.specialWave) {
        ASSERT_EQ(stage.size(), 1u);
        ASSERT_EQ(stage[0].size(), 5u);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(stage[0][i].spawn.from, stageRanges[i].from);
            EXPECT_EQ(stage[0][i].spawn.to, stageRanges[i].to);
        }
    }
    auto check = [&](const std::vector<WaveSegment>& table) {
        for (const WaveSegment& segment : table) {
            // A segment with its ends swapped would contain no counter and so would never fire.
            EXPECT_LE(segment.spawn.from, segment.spawn.to);
            for (const SpawnEntry& entry : segment.enemies) {
                // An id missing from the enemy table would otherwise be noticed only when its wave
                // came up in play.
                EXPECT_TRUE(data.ReturnEnemy(entry.id)) << entry.id;
                EXPECT_GT(entry.delay, 0) << entry.id;
                EXPECT_GT(entry.num, 0) << entry.id;
            }
        }
    };
    check(basicWaveTable());
    for (const WaveStage& stage : data.specialWave) check(stage[0]);
}

TEST(WaveTables, SegmentsFiringAtACounter) {
    const auto& basic = basicWaveTable();
    // The tutorial run's one segment: a slow walker, a small walker and two standing zombies.
    EXPECT_EQ(enemiesAt(basic, -1), 4);
    const SpawnEntry& standing = basic[0].enemies[2];
    EXPECT_EQ(standing.id, "stay:basic_veryeasy");
    EXPECT_EQ(standing.delayRnd, 60);
    EXPECT_EQ(standing.y, SpawnHeight::Spread);
    EXPECT_EQ(basic[0].enemies[0].y, SpawnHeight::Random);
    // On a border both segments fire.
    EXPECT_EQ(enemiesAt(basic, 2), 4);
    EXPECT_EQ(enemiesAt(basic, 351), 8);
    // The count is the same 8 far out as at 351: the last segment starts at 350 and runs to
    // kWaveEnd, so a long run does not run out of enemies.
    EXPECT_EQ(enemiesAt(basic, 1000000), 8);
    // Only the first of the five ranges contains 0, so this is the size of a single segment.
    EXPECT_EQ(enemiesAt(specialWaveTable()[2][0], 0), 5);
    const SpawnEntry& flyer = basic[12].enemies[0];
    EXPECT_EQ(flyer.id, "fly:cloud:stay");
    EXPECT_EQ(flyer.pos, Band::All);
    EXPECT_EQ(basic[13].enemies[1].pos, Band::Top);
    EXPECT_EQ(basic[13].enemies[1].num, 3);
}

}  // namespace bw
