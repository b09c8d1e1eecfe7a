/*
 * Turns a boss table row into a ready actor: the row's id picks the class, and the new boss is set
 * up before the caller gets it. A new boss needs its include and its case here, or its row yields
 * null.
 */
#include "actors/bosses/roster.h"

#include "actors/bosses/banker.h"
#include "actors/bosses/beetle.h"
#include "actors/bosses/big_dude.h"
#include "actors/bosses/cyclist.h"
#include "actors/bosses/deadly_cactus.h"
#include "actors/bosses/el_zombo.h"
#include "actors/bosses/hostess.h"
#include "actors/bosses/pianist.h"
#include "actors/bosses/postman.h"
#include "actors/bosses/the_ant.h"
#include "actors/bosses/turkey_rider.h"
#include "actors/bosses/twister.h"
#include "actors/bosses/voodoo.h"
#include "actors/bosses/zombie_cavalier.h"
#include "actors/bosses/zombie_train.h"

namespace bw {

// The case labels are the classes' own kId constants, so two bosses with the same id fail to
// compile. A row with id 8, for example, gives a Cyclist.
std::shared_ptr<BossActor> makeBoss(BossRow& row) {
    std::shared_ptr<Boss> boss;
    switch (row.id) {
        case TurkeyRider::kId: boss = std::make_shared<TurkeyRider>(row); break;
        case BigDude::kId: boss = std::make_shared<BigDude>(row); break;
        case Banker::kId: boss = std::make_shared<Banker>(row); break;
        case Cyclist::kId: boss = std::make_shared<Cyclist>(row); break;
        case ZombieCavalier::kId: boss = std::make_shared<ZombieCavalier>(row); break;
        case Beetle::kId: boss = std::make_shared<Beetle>(row); break;
        case ElZombo::kId: boss = std::make_shared<ElZombo>(row); break;
        case ZombieTrain::kId: boss = std::make_shared<ZombieTrain>(row); break;
        case Hostess::kId: boss = std::make_shared<Hostess>(row); break;
        case Voodoo::kId: boss = std::make_shared<Voodoo>(row); break;
        case DeadlyCactus::kId: boss = std::make_shared<DeadlyCactus>(row); break;
        case Postman::kId: boss = std::make_shared<Postman>(row); break;
        case Twister::kId: boss = std::make_shared<Twister>(row); break;
        case TheAnt::kId: boss = std::make_shared<TheAnt>(row); break;
        case Pianist::kId: boss = std::make_shared<Pianist>(row); break;
        default: return nullptr;
    }
    // Setup waits until the object is complete and owned by a shared_ptr: inside the Boss
    // constructor a virtual call would not reach the subclass, and weak_from_this() would still be
    // empty.
    boss->setup();
    return boss;
}

}  // namespace bw
