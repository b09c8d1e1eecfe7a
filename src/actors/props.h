// Props of the road: explosive barrels, loot crates and the roadside horse stable. The run places,
// scrolls and tests them; they hold their movie and hit points, take hits, and roll a crate's prize.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/weapon.h"
#include "engine/container.h"
#include "engine/image.h"
#include "movie/movie.h"

namespace bw {

class Barrel : public Container {
public:
    // `_isRun`: an obstacle of the run back (one of the clips 4 to 7), otherwise 1 to 3.
    explicit Barrel(bool _isRun = false);

    std::shared_ptr<Movie> movie;
    int hp = 100;

    void Hit(Weapon type);

private:
    bool isRun;
};

// What a crate holds, in the frame order of its icon; SpeedUp marks both kinds of stable.
enum class BoxContent {
    Coin,
    Gem,
    Revolver,
    Shootgun,
    Machingun,
    Bazooka,
    Chickengun,
    Sniper,
    Health,
    SpeedUp
};
std::string_view boxContentText(BoxContent content);
std::optional<Weapon> contentWeapon(BoxContent content);

enum class BoxKind { Random, SpeedUp, SpeedUpNoHorse };

// The price of a horse ride: free, or gold.
struct SpeedUpCost {
    bool free = true;
    int cost = 0;
};

class Box : public Container {
public:
    explicit Box(BoxKind boxType = BoxKind::Random, SpeedUpCost costOfSpeedUp = {});

    std::shared_ptr<Movie> movie;
    int hp = 75;
    bool immortal = true;
    BoxContent type = BoxContent::Coin;
    BoxKind kind;
    SpeedUpCost price;
    // The stable's invisible tap area, named after the stable's kind.
    std::shared_ptr<Quad> tapArea;

    // The crate has reached the road: it squashes, then tells the run.
    void OnFloor(bool boom = false);
    void HitBox(Weapon type);

private:
    void buildStable(BoxKind boxType);
};

}  // namespace bw
