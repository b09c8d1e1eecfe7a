/*
 * Turns touches on the stage into actions of the run. One listener is active at a time: Click for
 * the run out, with its taps on loot, weapons and buttons, its shooting and its swipes, and Run
 * for the way back, where swipes and two buttons are enough. A swipe is measured between the
 * heights stored when a touch begins and ends, in runYb and runYe. Click uses -1 in runYb for a
 * touch that can't become a swipe.
 */
#include "run/ui/controls.h"

#include "chimebox/sound_manager.h"
#include "run/ui/ui.h"
#include "run/world.h"
#include "shell/game.h"
#include "shell/main.h"

namespace bw {

namespace {
// Gives the first touch in the phase, or null; further fingers in the same phase of one event are
// ignored.
const Touch* changed(const TouchEvent& e, TouchPhase phase) {
    for (const Touch& t : e.touches())
        if (t.phase == phase) return &t;
    return nullptr;
}
// Releasing on one of these doesn't end an attack, so loot can be tapped while another finger
// keeps firing.
bool isPickup(const std::string& n) {
    return n == "hit_weap" || n == "coin" || n == "gem" || n == "ring" || n == "health" || n == "weap_icon";
}
}  // namespace

void Controls::AddListeners() {
    listener_ = Main::inst->stage().addEventListener(
        EventType::Touch, [this](Event& e) { Click(static_cast<TouchEvent&>(e)); });
}

void Controls::SwapListeners() {
    // The old listener must go before its id is overwritten, or Click would stay registered with
    // nothing left to remove it by.
    Main::inst->stage().removeEventListener(listener_);
    listener_ = Main::inst->stage().addEventListener(EventType::Touch,
                                                     [this](Event& e) { Run(static_cast<TouchEvent&>(e)); });
}

void Controls::RemoveListeners() {
    Main::inst->stage().removeEventListener(listener_);
    listener_ = 0;
}

// The box reaches further up than down from the hero's position: at (300, 500) it spans x 250 to
// 350 and y 300 to 550, edges excluded.
bool Controls::inHeroBox(Point p) const {
    const Hero& h = *ui.world().hero;
    return p.x > h.x - 50 && p.x < h.x + 50 && p.y > h.y - 200 && p.y < h.y + 50;
}

// Returns false when the run is already paused, so a second tap can't stack another panel. Without
// an overlay factory the run just pauses.
bool Controls::DoPauseAndShowOptions() {
    World& w = ui.world();
    if (w.pause) return false;
    w.Pause();
    if (optionsOverlay()) ui.addChild(optionsOverlay()());
    return true;
}

// Needs more than 50 of vertical travel: from 400 to 460 counts as down, from 400 to 450 as
// nothing. A swipe that counted clears the start, so it can't be used twice.
void Controls::swipe(bool inRun) {
    World& w = ui.world();
    if (runYe - runYb > 50) {
        w.SwapHero(false, inRun);
        runYb = -1;
    } else if (runYb - runYe > 50) {
        w.SwapHero(true, inRun);
        runYb = -1;
    }
}

void Controls::Click(const TouchEvent& e) {
    World& w = ui.world();
    // Holds the world until the handler returns, as an action below may end the run that owns it.
    auto keepWorld = w.shared_from_this();
    Tutorial& tut = Game::_data->tutorial;
    if (const Touch* t = changed(e, TouchPhase::Began)) {
        Game::TOUCH_X = int(t->global.x);
        Game::TOUCH_Y = int(t->global.y);
        auto target = t->target.lock();
        std::string name = target ? target->name : "";
        bool handled = false;
        // Taps normally count only in an unpaused run out, but a hint hand has paused the run and
        // waits for one. The hand is removed before the target is looked at, so the same tap also
        // picks up the coin or opens the selector.
        if ((!w.runBack && !w.pause) || tut.firstHandShowed || tut.secondHandShowed) {
            if (tut.firstHandShowed) w.tutorials.removeFirstHand();
            if (tut.secondHandShowed) w.tutorials.removeSecondHand();
            WeaponSelector& sel = ui.selector;
            if (name == "hit_weap") {
                auto weapon = sel.weaponOfSlot(target.get());
                // Tapping the current weapon merely closes the selector.
                if (weapon && *weapon != sel.currentWeap) sel.SwapWeaponNew(*weapon);
                sel.CloseSelector();
                handled = true;
            } else if (name == "hit_selector") {
                if (sel.openSel)
                    sel.CloseSelector();
                else
                    sel.OpenSelector();
                handled = true;
            } else if (name == "coin") {
                // An error in the pick-up is logged and the tap still counts as handled, so it
                // doesn't turn into a shot.
                try {
                    w.loot.ClickCoin(*target);
                } catch (const std::exception& e) {
                    Main::inst->platform().app.debugLine(std::string("ClickCoin: ") + e.what());
                }
                handled = true;
            } else if (name == "gem") {
                w.loot.ClickGem(*target);
                handled = true;
            } else if (name == "ring") {
                w.loot.ClickRing(*target);
                handled = true;
            } else if (name == "health") {
                w.loot.ClickHealth(*target);
                handled = true;
            } else if (name == "weap_icon") {
                w.loot.ClickBonusWeapon(*target);
                handled = true;
            } else if (name == "pause") {
                DoPauseAndShowOptions();
                handled = true;
            } else if (name == "speedUp") {
                w.horse.SpeedUp(*target);
                handled = true;
            }
            // A tap on nothing else is either the start of a swipe, inside the hero's box, or a
            // shot, outside it; a touch can't be both.
            if (!handled && !w.pause) {
                if (inHeroBox(t->global)) {
                    runYb = int(t->global.y);
                } else {
                    runYb = -1;
                    if (!w.dontAttack && !w.hero->cd && !sel.tweenBool) {
                        w.attackTik = 0;
                        w.attack = true;
                    }
                }
            }
        }
        // With the boss hint up a swipe may begin although the run is paused, so the start is set
        // here, outside the check above.
        if (w.bossHandShowed) runYb = inHeroBox(t->global) ? int(t->global.y) : -1;
    }
    if (const Touch* t = changed(e, TouchPhase::Moved)) {
        Game::TOUCH_X = int(t->global.x);
        Game::TOUCH_Y = int(t->global.y);
    }
    if (const Touch* t = changed(e, TouchPhase::Ended)) {
        auto target = t->target.lock();
        std::string name = target ? target->name : "";
        if (!w.pause) {
            if (w.attack && !isPickup(name)) {
                w.attack = false;
                // With the revolver the cooldown ends on release. The pending "heroCd" call is
                // cancelled first so that ReturnCd doesn't run a second time.
                if (w.hero->attackType == Weapon::Revolver) {
                    Main::inst->clocks().tweens.killDelayedCallsTo("heroCd", w.weak_from_this());
                    w.hero->ReturnCd();
                }
            }
            if (runYb != -1) {
                runYe = int(t->global.y);
                swipe(true);
            }
        } else if (w.bossHandShowed && runYb != -1) {
            runYe = int(t->global.y);
            swipe(true);
        }
        // These buttons are tested outside the pause check because they belong to scenes and
        // offers shown while the run is paused.
        if (name == "skip") {
            w.ending.SkipMovie();
            w.Pause();
            ui.offer.ShowStat();
        } else if (name == "revive_cont") {
            ui.offer.ReviveContinue();
        } else if (name == "revive_back") {
            ui.offer.ReviveBack();
        }
        // Any release stops a countdown of the offer that is still going, wherever the finger was.
        if (ui.offer.timerRepeat >= 0) ui.offer.stopTheTimerOnTap();
    }
}

// Here a swipe may begin anywhere on the screen, not just on the hero, and loot needs no taps
// since Road::MoveTrash collects coins on contact. The start isn't cleared after a swipe; the next
// touch overwrites it.
void Controls::Run(const TouchEvent& e) {
    World& w = ui.world();
    auto keepWorld = w.shared_from_this();
    if (const Touch* t = changed(e, TouchPhase::Began)) {
        runYb = int(t->global.y);
        auto target = t->target.lock();
        std::string name = target ? target->name : "";
        if (name == "pause")
            DoPauseAndShowOptions();
        else if (name == "skip")
            w.ending.SkipMovie();
    }
    if (const Touch* t = changed(e, TouchPhase::Ended)) {
        runYe = int(t->global.y);
        // A start of 0 is taken as no start at all, so the release does nothing.
        if (runYb == 0) return;
        if (runYe - runYb > 50)
            w.SwapHero(false, false);
        else if (runYb - runYe > 50)
            w.SwapHero(true, false);
    }
}

}  // namespace bw
