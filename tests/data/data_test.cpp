/*
 * Exercises the player's saved state: starting values, currency balances, row lookups, boss kills,
 * weapon purchases and the hint that something new can be bought or collected. Purchases and kills
 * change a Data object in place, and each test builds its own, so none depends on another. The
 * levels stored per weapon double as indexes: they count what has been bought and so decide which
 * price row is offered next. Counts are held at kCountCap instead of overflowing.
 */
#include "data/data.h"

#include "data/capped_count.h"

#include <gtest/gtest.h>

#include <climits>

namespace bw {

TEST(Data, NewPlayerRecord) {
    Data data;
    EXPECT_EQ(data.countPlay, -1);
    const HeroObject& hero = data.heroObject;
    EXPECT_EQ(hero.selectedChar, "player_mc");
    // Both arrays are in weaponIndex order, so a new or moved weapon changes them too.
    const int bullets[] = {10, 15, 50, 0, 5, 0};
    const int damage[] = {10, 40, 14, 85, 110, 140};
    for (Weapon weapon : kWeapons) {
        EXPECT_EQ(hero.weapon(weapon).bullet, bullets[weaponIndex(weapon)]);
        EXPECT_EQ(hero.weapon(weapon).d, damage[weaponIndex(weapon)]);
        EXPECT_EQ(hero.weapon(weapon).damage + hero.weapon(weapon).ammo, 0);
    }
    // Negative records mean that none has been set yet, which 0 could not tell apart from a real
    // result.
    EXPECT_EQ(hero.records.kills, -10);
    EXPECT_EQ(hero.records.minigame, -10);
    EXPECT_FALSE(hero.currentTask);
    EXPECT_FALSE(data.tutorial.wasTask);
    EXPECT_EQ(data.ringCap(), 100);
}

TEST(Data, BalancesByCurrencyReachTheFields) {
    HeroObject hero;
    hero.balance(Currency::Gold) = 7;
    // The non-const overload returns a reference to the field itself, so assignment and += through
    // it change the hero.
    hero.balance(Currency::Gem) += 3;
    hero.balance(Currency::Ring) = 99;
    EXPECT_EQ(hero.gold, 7);
    EXPECT_EQ(hero.gem, 3);
    EXPECT_EQ(hero.ring, 99);
    const HeroObject& view = hero;
    EXPECT_EQ(view.balance(Currency::Ring), 99);
}

TEST(Data, LookupsGiveTheLiveRowOrNothing) {
    Data data;
    CharacterRow* robinson = data.ReturnCharById("player5_mc");
    ASSERT_TRUE(robinson);
    // The pointer leads into data.characters, so the change shows in the table without being
    // written back.
    robinson->bought = true;
    EXPECT_TRUE(data.characters[1].bought);
    EXPECT_EQ(data.ReturnCharById("player9_mc"), nullptr);
    EXPECT_EQ(data.ReturnCharById(""), nullptr);
    BossRow* twister = data.ReturnBossById(10);
    ASSERT_TRUE(twister);
    EXPECT_EQ(twister->hp, 640);
    EXPECT_EQ(data.ReturnBossById(17), nullptr);
    EXPECT_EQ(data.ReturnBossById(-1), nullptr);
}

TEST(Data, BossesKilledCountsEveryRow) {
    Data data;
    BossesKilled none = data.ReturnBossesKilled();
    EXPECT_EQ(none.killed, 0);
    EXPECT_EQ(none.totalkills, 0);
    BossRow& first = *data.ReturnBossById(data.bossOrder[0]);
    // Both kills hit the same row: killed counts rows with at least one kill, totalkills adds up
    // the repeats, giving 1 and 2.
    recordBossKill(first, 0.99);
    recordBossKill(first, 0.99);
    BossesKilled two = data.ReturnBossesKilled();
    EXPECT_EQ(two.killed, 1);
    EXPECT_EQ(two.totalkills, 2);
    recordBossKill(data.allBoss[16], 0.0);
    EXPECT_EQ(data.ReturnBossesKilled().killed, 2);
}

TEST(Data, BossKillDropsACardBelowTheRate) {
    Data data;
    BossRow& turkey = data.allBoss[7];  // artDropRate 0.7
    // The roll must be strictly below the rate: 0.69 drops a card, 0.7 does not. Both still count
    // as kills.
    recordBossKill(turkey, 0.69);
    recordBossKill(turkey, 0.7);
    EXPECT_TRUE(turkey.death);
    EXPECT_EQ(turkey.deathQuan, 2);
    EXPECT_EQ(turkey.card, 1);
    BossRow& bigDude = data.allBoss[0];  // artDropRate 0
    // With a rate of 0 even the lowest roll drops nothing, because 0 is not below 0.
    recordBossKill(bigDude, 0.0);
    EXPECT_EQ(bigDude.card, 0);
}

TEST(Data, BuyingAnUpgradeOffersTheNextRow) {
    Data data;
    // Exactly the price of the first row: having just enough is enough, and the balance ends at 0.
    data.heroObject.gold = 165;
    ASSERT_TRUE(data.nextDamageRow(Weapon::Revolver));
    EXPECT_TRUE(data.affordable(*data.nextDamageRow(Weapon::Revolver)));
    EXPECT_TRUE(data.buyDamage(Weapon::Revolver));
    EXPECT_EQ(data.heroObject.gold, 0);
    EXPECT_EQ(data.heroObject.weapon(Weapon::Revolver).d, 18);
    EXPECT_EQ(data.heroObject.weapon(Weapon::Revolver).damage, 1);
    // The level went from 0 to 1, so the offer moved on to the second row, which the empty purse
    // cannot pay.
    EXPECT_EQ(data.nextDamageRow(Weapon::Revolver)->p, 410);
    // Short of gold: nothing changes.
    EXPECT_FALSE(data.buyDamage(Weapon::Revolver));
    EXPECT_EQ(data.heroObject.weapon(Weapon::Revolver).damage, 1);
}

TEST(Data, AmmunitionPacksPayInTheirCurrency) {
    Data data;
    data.heroObject.gem = 30;
    // Two packs already bought make the third row the next offer: 30 gems for 4 rounds on top of
    // the starting 5.
    data.heroObject.weapon(Weapon::Chickengun).ammo = 2;
    EXPECT_TRUE(data.buyAmmo(Weapon::Chickengun));
    EXPECT_EQ(data.heroObject.gem, 0);
    EXPECT_EQ(data.heroObject.weapon(Weapon::Chickengun).bullet, 5 + 4);
    EXPECT_EQ(data.heroObject.weapon(Weapon::Chickengun).ammo, 3);
}

TEST(Data, FullyUpgradedAndSoldOutOfferNothing) {
    Data data;
    data.heroObject.gold = data.heroObject.gem = 1000000;
    data.heroObject.weapon(Weapon::Revolver).damage = kMaxDamageLevel;
    // All 14 packs are bought, so there is no row left and buyAmmo refuses despite the million
    // gems, leaving the level alone.
    data.heroObject.weapon(Weapon::Sniper).ammo = 14;
    EXPECT_EQ(data.nextDamageRow(Weapon::Revolver), nullptr);
    EXPECT_EQ(data.nextAmmoRow(Weapon::Sniper), nullptr);
    EXPECT_FALSE(data.buyAmmo(Weapon::Sniper));
    EXPECT_EQ(data.heroObject.weapon(Weapon::Sniper).ammo, 14);
    // Damage and ammunition levels are separate: a revolver at full damage still has packs on
    // offer.
    EXPECT_TRUE(data.nextAmmoRow(Weapon::Revolver));
}

TEST(Data, CountsStopAtTheCapInsteadOfWrapping) {
    EXPECT_EQ(cappedSum(kCountCap - 5, 24), kCountCap);
    // The plain int sum would overflow, which is undefined behaviour, so the cap has to be applied
    // without ever forming that sum in an int.
    EXPECT_EQ(cappedSum(INT_MAX, INT_MAX), kCountCap);
    EXPECT_EQ(cappedSum(-kCountCap, -1), -kCountCap);
    EXPECT_EQ(cappedSum(40, -15), 25);

    Data data;
    data.heroObject.gold = kCountCap;
    WeaponStock& revolver = data.heroObject.weapon(Weapon::Revolver);
    // One below the cap, so any purchase of more than one point would pass it.
    revolver.bullet = revolver.d = kCountCap - 1;
    EXPECT_TRUE(data.buyAmmo(Weapon::Revolver));
    EXPECT_TRUE(data.buyDamage(Weapon::Revolver));
    EXPECT_EQ(revolver.bullet, kCountCap);
    EXPECT_EQ(revolver.d, kCountCap);

    // Every boss at the cap: their sum is held too.
    for (BossRow& boss : data.allBoss) boss.deathQuan = boss.card = kCountCap;
    // A roll of 0.0 is below this boss's rate of 0.7, so both the kill and the card would step
    // over the cap.
    recordBossKill(data.allBoss[7], 0.0);
    EXPECT_EQ(data.allBoss[7].deathQuan, kCountCap);
    EXPECT_EQ(data.allBoss[7].card, kCountCap);
    EXPECT_EQ(data.ReturnBossesKilled().totalkills, kCountCap);
}

TEST(Data, SomethingNewToSpendOn) {
    Data data;
    EXPECT_FALSE(data.somethingNew());
    // The cheapest offer is 50 gold (the first revolver pack).
    data.heroObject.gold = 49;
    EXPECT_FALSE(data.weaponOfferAffordable());
    data.heroObject.gold = 50;
    EXPECT_TRUE(data.weaponOfferAffordable());
    // Back to nothing affordable, so that only the trophy can raise the hint in the next checks.
    data.heroObject.gold = 0;

    // A killed special-task boss starts rewarded and raises nothing.
    recordBossKill(data.allBoss[11], 0.5);
    EXPECT_FALSE(data.trophyRewardWaiting());
    recordBossKill(data.allBoss[7], 0.5);
    EXPECT_TRUE(data.trophyRewardWaiting());
    EXPECT_TRUE(data.somethingNew());
    // Collecting the reward ends the hint, although the boss stays killed.
    data.allBoss[7].rewarded = true;
    EXPECT_FALSE(data.somethingNew());

    // A fully upgraded revolver adds nothing even with gold to spare.
    data.heroObject.gold = 100000;
    for (Weapon weapon : kWeapons) {
        data.heroObject.weapon(weapon).damage = kMaxDamageLevel;
        // A level equal to the number of rows means every pack has been bought.
        data.heroObject.weapon(weapon).ammo = static_cast<int>(data.allPrice.ammo(weapon).size());
    }
    EXPECT_FALSE(data.somethingNew());
}

}  // namespace bw
