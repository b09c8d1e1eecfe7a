/*
 * Holds the enemy rows as constants and hands them out as one view, then converts movement and
 * projectile kinds to and from text. Each row points at a list of movie symbols defined above it,
 * so those lists need static storage for as long as the rows are read. Data::ReturnEnemy compares
 * ids from the top, so a repeated id would hide the later row. The text tables are indexed by enum
 * value, which ties their order to the enums in the header.
 */
#include "data/enemy_table.h"

#include <array>

namespace bw {

namespace {
// Movie symbols of the game animation library.
constexpr std::array<std::string_view, 1> kClip44 = {"enemy44_mc"};
// Shared by "14" and "small:sheep", which use the same symbol but run at 4 and 2.5 with 100 and 75
// hit points.
constexpr std::array<std::string_view, 1> kClip19 = {"enemy19_mc"};
constexpr std::array<std::string_view, 6> kClip1_2_3_4_5_6 = {"enemy1_mc", "enemy2_mc", "enemy3_mc",
                                                              "enemy4_mc", "enemy5_mc", "enemy6_mc"};
constexpr std::array<std::string_view, 6> kClip8_10_16_20_21_43 = {"enemy8_mc",  "enemy10_mc", "enemy16_mc",
                                                                   "enemy20_mc", "enemy21_mc", "enemy43_mc"};
constexpr std::array<std::string_view, 3> kClip11_22_44 = {"enemy11_mc", "enemy22_mc", "enemy44_mc"};
// Single-symbol lists tie a look to a projectile: enemy8_mc goes with Fork, enemy9_mc with Bullet,
// enemy10_mc with Head, enemy21_mc with Woman and enemy22_mc with Falx. The same symbols also
// appear in longer lists whose rows do not attack, so a look alone does not tell whether an enemy
// throws.
constexpr std::array<std::string_view, 1> kClip8 = {"enemy8_mc"};
constexpr std::array<std::string_view, 1> kClip9 = {"enemy9_mc"};
constexpr std::array<std::string_view, 1> kClip10 = {"enemy10_mc"};
constexpr std::array<std::string_view, 1> kClip21 = {"enemy21_mc"};
constexpr std::array<std::string_view, 1> kClip22 = {"enemy22_mc"};
constexpr std::array<std::string_view, 2> kClip11_22 = {"enemy11_mc", "enemy22_mc"};
constexpr std::array<std::string_view, 9> kClip9_20_21_1_2_3_4_5_6 = {"enemy9_mc", "enemy20_mc", "enemy21_mc",
                                                                      "enemy1_mc", "enemy2_mc",  "enemy3_mc",
                                                                      "enemy4_mc", "enemy5_mc",  "enemy6_mc"};
constexpr std::array<std::string_view, 7> kClip10_22_16_1_2_4_5 = {
    "enemy10_mc", "enemy22_mc", "enemy16_mc", "enemy1_mc", "enemy2_mc", "enemy4_mc", "enemy5_mc"};
constexpr std::array<std::string_view, 2> kClip23_24 = {"enemy23_mc", "enemy24_mc"};
constexpr std::array<std::string_view, 2> kClip27_28 = {"enemy27_mc", "enemy28_mc"};
constexpr std::array<std::string_view, 2> kClip25_26 = {"enemy25_mc", "enemy26_mc"};
// Serves both "fly:rocket" and "fly:fire4". Both fly at 3, but the first has 305 hit points and
// throws nothing, the second has 250 and throws Rocket.
constexpr std::array<std::string_view, 1> kClip29 = {"enemy29_mc"};
constexpr std::array<std::string_view, 1> kClip26 = {"enemy26_mc"};
constexpr std::array<std::string_view, 1> kClip27 = {"enemy27_mc"};
constexpr std::array<std::string_view, 1> kClip28 = {"enemy28_mc"};
constexpr std::array<std::string_view, 4> kClip12_13_15_18 = {"enemy12_mc", "enemy13_mc", "enemy15_mc",
                                                              "enemy18_mc"};
constexpr std::array<std::string_view, 1> kClip7 = {"enemy7_mc"};
constexpr std::array<std::string_view, 1> kClip14Attack = {"enemy14_attack_mc"};
constexpr std::array<std::string_view, 4> kClip16_20_21_43 = {"enemy16_mc", "enemy20_mc", "enemy21_mc",
                                                              "enemy43_mc"};
}  // namespace

// Two pairs of columns must be kept in step by hand: `attack` is true exactly where `attackType`
// is not None, and `armor` exactly where `armorHp` is above 0, as in "stay:shield" with 180 hit
// points and 140 armour. Speed also decides the random bonus from kSpeedBonusFrom: "walk:speed1"
// at 1.5 gets none, while "walk:speed2" at 2 can reach 3 or 4. The array size is written out, so
// adding a row means raising 39; a size larger than the list still compiles and leaves blank rows
// at the end.
std::span<const EnemyRow> allEnemyRows() {
    // id, clip, typeRun, speed, attack, attackType, armor, hp, armorHp, explode
    static constexpr std::array<EnemyRow, 39> kRows = {{
        {"13", kClip44, TypeRun::Run, 6, false, EnemyShot::None, false, 100, 0, 1},
        {"14", kClip19, TypeRun::Run, 4, false, EnemyShot::None, false, 100, 0, 1},
        {"stay:basic_veryeasy", kClip1_2_3_4_5_6, TypeRun::Stay, 0, false, EnemyShot::None, false, 55, 0, 1},
        {"stay:basic", kClip1_2_3_4_5_6, TypeRun::Stay, 0, false, EnemyShot::None, false, 90, 0, 1},
        {"stay:middle", kClip8_10_16_20_21_43, TypeRun::Stay, 0, false, EnemyShot::None, false, 150, 0, 1},
        {"stay:strong", kClip11_22_44, TypeRun::Stay, 0, false, EnemyShot::None, false, 250, 0, 1},
        {"stay:shield", kClip1_2_3_4_5_6, TypeRun::Stay, 0, false, EnemyShot::None, true, 180, 140, 1},
        {"stay:fire1", kClip8, TypeRun::Stay, 0, true, EnemyShot::Fork, false, 290, 0, 1},
        {"stay:fire2", kClip9, TypeRun::Stay, 0, true, EnemyShot::Bullet, false, 290, 0, 1},
        {"stay:fire3", kClip10, TypeRun::Stay, 0, true, EnemyShot::Head, false, 230, 0, 1},
        {"stay:fire4", kClip21, TypeRun::Stay, 0, true, EnemyShot::Woman, false, 240, 0, 1},
        {"stay:fire5", kClip22, TypeRun::Stay, 0, true, EnemyShot::Falx, false, 260, 0, 1},
        {"walk:basic_veryeasy", kClip1_2_3_4_5_6, TypeRun::Run, 1, false, EnemyShot::None, false, 70, 0, 1},
        {"walk:basic", kClip1_2_3_4_5_6, TypeRun::Run, 1, false, EnemyShot::None, false, 120, 0, 1},
        {"walk:middle", kClip8_10_16_20_21_43, TypeRun::Run, 1, false, EnemyShot::None, false, 225, 0, 1},
        {"walk:strong", kClip11_22, TypeRun::Run, 1, false, EnemyShot::None, false, 335, 0, 1},
        {"walk:speed1", kClip9_20_21_1_2_3_4_5_6, TypeRun::Run, 1.5, false, EnemyShot::None, false, 255, 0,
         1},
        {"walk:speed2", kClip10_22_16_1_2_4_5, TypeRun::Run, 2, false, EnemyShot::None, false, 335, 0, 1},
        {"walk:speed3", kClip44, TypeRun::Run, 5, false, EnemyShot::None, false, 170, 0, 1},
        {"walk:shield", kClip1_2_3_4_5_6, TypeRun::Run, 1, false, EnemyShot::None, true, 250, 300, 1},
        {"walk:fire1", kClip8, TypeRun::Run, 1, true, EnemyShot::Fork, false, 220, 0, 1},
        {"walk:fire2", kClip9, TypeRun::Run, 1, true, EnemyShot::Bullet, false, 240, 0, 1},
        {"fly:cloud:stay", kClip23_24, TypeRun::Fly, 0, false, EnemyShot::None, false, 255, 0, 1},
        {"fly:cloud:walk", kClip23_24, TypeRun::Fly, 1, false, EnemyShot::None, false, 235, 0, 1},
        {"fly:cloud:fast", kClip23_24, TypeRun::Fly, 1.5, false, EnemyShot::None, false, 200, 0, 1},
        {"fly:slow", kClip27_28, TypeRun::Fly, 2, false, EnemyShot::None, false, 195, 0, 1},
        {"fly:fast", kClip25_26, TypeRun::Fly, 2.5, false, EnemyShot::None, false, 175, 0, 1},
        {"fly:rocket", kClip29, TypeRun::Fly, 3, false, EnemyShot::None, false, 305, 0, 1},
        {"fly:fire1", kClip26, TypeRun::Fly, 1, true, EnemyShot::Woman, false, 220, 0, 1},
        {"fly:fire2", kClip27, TypeRun::Fly, 1, true, EnemyShot::Raven, false, 230, 0, 1},
        {"fly:fire3", kClip28, TypeRun::Fly, 1, true, EnemyShot::Feather, false, 240, 0, 1},
        {"fly:fire4", kClip29, TypeRun::Fly, 3, true, EnemyShot::Rocket, false, 250, 0, 1},
        {"small:walk", kClip12_13_15_18, TypeRun::Run, 2, false, EnemyShot::None, false, 45, 0, 1},
        {"small:fast", kClip12_13_15_18, TypeRun::Run, 3, false, EnemyShot::None, false, 40, 0, 1},
        {"small:dog", kClip7, TypeRun::Run, 2, false, EnemyShot::None, false, 55, 0, 1},
        {"small:sheep", kClip19, TypeRun::Run, 2.5, false, EnemyShot::None, false, 75, 0, 1},
        {"small:explode", kClip14Attack, TypeRun::Run, 3, false, EnemyShot::None, false, 175, 0, 80},
        {"boss:music", kClip16_20_21_43, TypeRun::Run, 2, false, EnemyShot::None, false, 230, 0, 1},
        {"boss:flys", kClip25_26, TypeRun::Fly, 2, false, EnemyShot::None, false, 175, 0, 1},
    }};
    return kRows;
}
namespace {
// In TypeRun order, since the enum value is the index; a new kind needs its text at the same
// position.
constexpr std::array<std::string_view, 3> kTypeRuns = {"stay", "run", "fly"};
// In EnemyShot order, with the first slot for None. Inserting a kind in the enum alone would shift
// the texts of those after it: Head is 3 and reads "head".
constexpr std::array<std::string_view, 9> kShots = {"",     "fork",  "bullet",  "head",  "woman",
                                                    "falx", "raven", "feather", "rocket"};
}  // namespace

std::string_view typeRunText(TypeRun type) { return kTypeRuns[static_cast<std::size_t>(type)]; }

// Matches the whole text, case included, and turns the position back into the enum: "fly" is found
// at 2, which is TypeRun::Fly. Unknown text gives no value, leaving the choice of a default to the
// caller.
std::optional<TypeRun> parseTypeRun(std::string_view text) {
    for (std::size_t i = 0; i < kTypeRuns.size(); ++i) {
        if (kTypeRuns[i] == text) return static_cast<TypeRun>(i);
    }
    return std::nullopt;
}

std::string_view enemyShotText(EnemyShot shot) { return kShots[static_cast<std::size_t>(shot)]; }

// The inverse of enemyShotText over the same table: "falx" is found at 5, which is
// EnemyShot::Falx.
std::optional<EnemyShot> parseEnemyShot(std::string_view text) {
    for (std::size_t i = 0; i < kShots.size(); ++i) {
        if (kShots[i] == text) return static_cast<EnemyShot>(i);
    }
    return std::nullopt;
}

}  // namespace bw
