/*
 * Reads how a run is ending and answers the revive offer by touch. The two state functions only
 * look and return null when there is nothing to report, while answerOffer spreads one press over
 * two calls, timed by the bot's tick count.
 */
#include "run_end_state.h"

#include "run/bg.h"
#include "run/ui/statistics.h"
#include "run/ui/ui.h"
#include "run/world.h"
#include "run_commands.h"
#include "shell/game.h"
#include "shell/main.h"

namespace bw::drive {

using nlohmann::json;

json endHouseState(const World& w) {
    if (!w.bg || !w.bg->endSaloon) return nullptr;
    return w.endMove;
}

json resultsState() {
    Statistics* s = Statistics::inst;
    if (!s || Game::window != "stat") return nullptr;
    // Stays false while the menu is missing from the display tree or is still fading in.
    bool landed = false;
    if (auto mov = std::dynamic_pointer_cast<Container>(s->getChildByPath("sp/mov")))
        if (auto menu = mov->getChildByName("menu_bt")) landed = menu->alpha >= 1;
    return {
        {"end", s->endgamestat}, {"black", s->blackQuadNeeded}, {"bonus", s->bonuscoins}, {"landed", landed}};
}

void AutoPlayer::answerOffer(World& w) {
    release();
    // Negative means no offer is being timed yet.
    if (offerSeen_ < 0) offerSeen_ = tick_;
    // Once the offer has slid in: the gem button pressed on one frame, released on the next.
    long since = tick_ - offerSeen_;
    auto button = w.ui->offer.revive ? w.ui->offer.revive->getChildByName("gem_bt") : nullptr;
    if (!button || since < 60) return;
    Rect b = button->getBounds(nullptr);
    Point p{b.x + b.width / 2, b.y + b.height / 2};
    Stage& s = main_.stage();
    // An offer first seen at tick 100 is pressed at tick 160 and released at 161, then again every
    // 20 ticks while the button is there.
    if (since % 20 == 0) s.touch(1, TouchPhase::Began, p);
    if (since % 20 == 1) s.touch(1, TouchPhase::Ended, p);
}

}  // namespace bw::drive
