// `allEnemy`: every kind of ordinary enemy a run spawns, by enemy id. Waves and bosses name the ids;
// an enemy copies its row when it is made. Speeds are points per display frame beyond the road's
// scroll; hit and armour points are whole hit points.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace bw {

// How an enemy moves: stands until the hero comes near, runs at him, or flies.
enum class TypeRun { Stay, Run, Fly };

// The projectile an enemy throws; None for enemies that never attack.
enum class EnemyShot { None, Fork, Bullet, Head, Woman, Falx, Raven, Feather, Rocket };

std::string_view typeRunText(TypeRun type);
std::optional<TypeRun> parseTypeRun(std::string_view text);
// The projectile kind's text ("fork", "bullet", ...); empty for None.
std::string_view enemyShotText(EnemyShot shot);
std::optional<EnemyShot> parseEnemyShot(std::string_view text);

struct EnemyRow {
    std::string_view id;
    // Movie symbols; each enemy shows one, picked at random.
    std::span<const std::string_view> clip;
    TypeRun typeRun;
    double speed;
    bool attack;
    EnemyShot attackType;
    bool armor;
    int hp;
    int armorHp;
    // Added to the hero's loss when the enemy reaches him; 1 unless the row explodes.
    int explode;
};

// Rows with this speed or more get a random bonus of 1 or 2 points per frame, half of the time.
inline constexpr double kSpeedBonusFrom = 2;

std::span<const EnemyRow> allEnemyRows();

}  // namespace bw
