// What kills and crates leave on the road (coins, gems, rings, health packs, bonus weapon icons),
// how it hops and is picked up, the ring countdown, the debris of a kill and the boss card.
#pragma once

#include <memory>
#include <vector>

#include "actors/props.h"
#include "actors/run_view.h"
#include "movie/movie.h"

namespace bw {

class World;

class LootDrops {
public:
    explicit LootDrops(World& w) : w(w) {}

    void DeathEffect(int tx, int ty, DebrisKind type, bool bulletBool);
    void MakeCoin(int tx, int ty, int coinsNumber = -1);
    void MakeGem(int tx, int ty);
    void MakeRing(int tx, int ty);
    void MakeHealth(int tx, int ty);
    void MakeBonusWeapon(int tx, int ty, BoxContent type);
    void ClickCoin(DisplayObject& target);
    void ClickGem(DisplayObject& target);
    void ClickRing(DisplayObject& target);
    void ClickHealth(DisplayObject& target);
    void ClickBonusWeapon(DisplayObject& icon);
    void MakeArtifact();
    void AddEffects(int tx, int ty, DebrisKind type = DebrisKind::Zombie);

private:
    // The hop of a coin, gem, ring or health pack from its drop point.
    void appear(const std::shared_ptr<Movie>& holder, const char* child, int tx, int ty,
                std::vector<std::shared_ptr<Movie>>& list);
    void flyToIcon(DisplayObject& target, const DisplayObject* icon);

    World& w;
};

}  // namespace bw
