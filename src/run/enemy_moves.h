// Enemy movement along the road, the enemies' single throw, contact with the hero, escapes, the
// depth order of the actor layer, footprints and the end of enemy and boss projectiles.
#pragma once

#include <memory>

#include "engine/display_object.h"
#include "movie/movie.h"

namespace bw {

class World;
class Enemy;

enum class TraceKind { Human, Animal };

class EnemyMoves {
public:
    explicit EnemyMoves(World& w) : w(w) {}

    void MoveEnemy();
    void FireEnemy(Enemy& enemy);
    void AttackEndEnemy(Enemy& enemy);
    void EndEnemyBullet(DisplayObject& bullet, bool damage);
    void SwapDepth();

private:
    void MakeTrace(Enemy& enemy);
    void heroTrace();
    void addTrace(TraceKind kind, float x, float y, float scaleX);
    void DeleteTrace(const std::shared_ptr<Movie>& trace, TraceKind kind);

    World& w;
};

}  // namespace bw
