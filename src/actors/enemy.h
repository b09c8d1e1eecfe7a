// One ordinary enemy of a run, built from its row of the enemy table: a zombie, a zombie animal or a
// flyer. It keeps its hit points, armour and bars and decides what a hit does (the damage roll,
// critical hits and headshots, the stun and the flinch, the flash and the number), how it dies and
// what its escape costs the hero. The run moves it; speeds are points per frame beyond the road's scroll.
#pragma once

#include <memory>
#include <string>

#include "actors/run_view.h"
#include "data/enemy_table.h"
#include "engine/container.h"
#include "engine/image.h"
#include "movie/movie.h"

namespace bw {

enum class HitPart { Body, Head };

class Enemy : public Container {
public:
    // `currentPosition` is the run's spawn counter, -1 in the tutorial run.
    Enemy(const std::string& id, bool back = false, int currentPosition = -1);

    std::string _id;
    std::string clip;
    std::shared_ptr<Movie> movie;
    int hp = 0, maxHp = 0;
    bool armor = false;
    int armorHp = 0, armorMaxHp = 0;
    TypeRun typeRun = TypeRun::Stay;
    bool fly = false;
    bool zombie = true;
    double speed = 0;
    bool attack = false;
    EnemyShot attackType = EnemyShot::None;
    int explode = 1;
    int tracesTik = 0, traceInt = 0;
    bool stopped = false;
    bool death = false;
    int yB = 0;
    int yDir = 1;
    int yDelta = 20;

    void SwapEnemyType();
    void Stopped(bool body = true);
    // (tx, ty) is the stage point of the hit, (0, 0) when the caller has none.
    void Hit(Weapon type, HitPart typeHit = HitPart::Body, int tx = 0, int ty = 0);
    // `bullet`: killed by a shot (loot and task progress follow); `bulletType` the killing weapon.
    void Death(bool bullet = true, std::optional<Weapon> bulletType = std::nullopt);
    // The enemy walked past the left edge alive.
    void Delete();
    void loop(const std::string& from);

private:
    void buildBars();
    void renewBars();
    void flash(float brightness);
    void stun(int tx, int ty);

    int _currentPosition;
    bool hs = false;
    bool isHs = false;
    std::shared_ptr<Movie> stan;
    float hpBarx = 0, hpBary = 0;
    std::shared_ptr<Container> hpBar;
    std::shared_ptr<Quad> hpLife;
    std::shared_ptr<Container> armorBg;
    std::shared_ptr<Quad> armorLife;
};

}  // namespace bw
