// What the run needs of a boss actor. makeBoss (roster.h) makes one for a finished boss; for any
// other the boss mark passes without a fight.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/boss_table.h"
#include "data/weapon.h"
#include "engine/container.h"
#include "movie/movie.h"

namespace bw {

class BossActor : public Container {
public:
    BossRow* row = nullptr;
    int hp = 0, hpMax = 0;
    bool todeath = false;
    // Extra targets (each a movie with a "hit" child; its hit points in tmpObj).
    std::vector<std::shared_ptr<Movie>> additionalHitsArr;

    // The fight's first moves, summons and projectiles, as "kind:what@x,y" (a move adds ",seconds"),
    // for the debug tools; it stops growing after kJournalSize entries.
    static constexpr std::size_t kJournalSize = 32;
    std::vector<std::string> journal;
    void note(const std::string& what, int x, int y, double seconds = -1);

    // The boss movie, named "boss"; it may have a "hit" child.
    virtual Movie& figure() = 0;
    virtual void MoveBoss() = 0;
    virtual void PlayBoss() = 0;
    // A hit of weapon `type` ("bottle" hits pass std::nullopt); (tx, ty) the stage point or (0, 0).
    virtual void Hit(std::optional<Weapon> type, int tx = 0, int ty = 0, Movie* additionalHit = nullptr) = 0;
    virtual void disposeFilter() = 0;
};

}  // namespace bw
