/*
 * Carries one revive offer from the cut scene to its answer. ShowRevive dresses the movie's
 * buttons and texts, slides them in and starts the countdown; the buttons and the countdown's end
 * then lead to ReviveContinue or ReviveBack. The pair revive and answered_ tells whether an offer
 * is open, and both exits test it, so a tap and the countdown cannot both answer. ReviveContinue
 * drops the movie and resets the run through RenewLevel, while ReviveBack lets the movie play to
 * its end, where a callback goes on to the ending or to ShowStat.
 */
#include "run/ui/revive_offer.h"

#include <cmath>

#include "actors/actor_clock.h"
#include "run/ui/text_styles.h"
#include "run/ui/ui.h"
#include "run/world.h"
#include "shell/game.h"
#include "shell/main.h"
#include "shell/popup.h"

namespace bw {

namespace {
constexpr double kTick = 500;  // ms
// The first twelve ticks each show one label of kHours; the thirteenth shows none and ends the
// countdown.
constexpr int kTicks = 13;
constexpr float kTilt = -0.095f;
const char* const kHours[] = {"one",   "two",   "three", "four", "five",   "six",
                              "seven", "eight", "nine",  "ten",  "eleven", "twelve"};
}  // namespace

// The listener holds a bare pointer because the button owns the listener: a shared pointer
// captured there would keep the button alive for good. It also captures this, so the offer must
// outlive its buttons.
void ReviveOffer::bindTwoFrame(const std::shared_ptr<Movie>& button, void (ReviveOffer::*handler)()) {
    if (!button) return;
    button->touchGroup = true;
    button->goTo(0).stop();
    button->alpha = 1;
    // The two-frame press: frame 1 while pressed, the action only when the release lands on the button.
    button->addEventListener(EventType::Touch, [this, handler, raw = button.get()](Event& ev) {
        auto& e = static_cast<TouchEvent&>(ev);
        if (const Touch* t = e.getTouch(*raw, TouchPhase::Began)) {
            (void)t;
            raw->goTo(1);
        }
        if (const Touch* t = e.getTouch(*raw, TouchPhase::Ended)) {
            raw->goTo(0);
            // The object found may be a child of the button, so the walk climbs the parents until
            // it meets the button or runs out.
            DisplayObject* under = Main::inst->stage().objectAt(t->global);
            bool onIt = false;
            for (DisplayObject* o = under; o; o = o->parent())
                if (o == raw) onIt = true;
            // The handler runs last because it may drop the movie that holds this button:
            // on_gem_bt can end in revive.reset().
            if (onIt) (this->*handler)();
        }
    });
}

void ReviveOffer::ShowRevive(const std::shared_ptr<Movie>& cutScene) {
    World& w = ui.world();
    revive = cutScene;
    // Cleared for each new offer; left set, open() would stay false and the buttons would do
    // nothing.
    answered_ = false;
    revive->playChildrenOnly();
    // Statistics works out its distance bonus from this value.
    Game::stat.distance = ui.dist;
    auto gemBt = childMovie(*revive, "gem_bt"), adsBt = childMovie(*revive, "ads_bt"),
         closeBt = childMovie(*revive, "close_bt");
    bindTwoFrame(gemBt, &ReviveOffer::on_gem_bt);
    bindTwoFrame(adsBt, &ReviveOffer::on_ads_bt);
    bindTwoFrame(closeBt, &ReviveOffer::on_close_bt);
    auto clock = childMovie(*revive, "clock");
    if (clock) clock->goTo(0).stop();
    // Hidden while the countdown runs; it appears when a tap stops the clock or the gems do not
    // suffice.
    if (closeBt) closeBt->visible = false;
    skip_ = gameMovie("skip_bt_mc");
    skip_->name = "skip";
    skip_->x = 0;
    skip_->y = Game::GAME_HEIGHT - 80.f;
    skip_->visible = false;
    skip_->touchGroup = true;
    revive->addChild(skip_);
    bool noAmmo = w.runBack;
    title_ = styledText(312, 105, Game::GetString(noAmmo ? "_reviveNoAmmo1" : "_reviveNoLife1"),
                        styles::offerTitle());
    title_->x = -156;
    title_->y = 155;
    title_->setRotation(kTilt);
    revive->addChild(title_);
    subtitle_ = styledText(300, 45, Game::GetString(noAmmo ? "_reviveNoAmmo2" : "_reviveNoLife2"),
                           styles::reviveTitle());
    // Between the title and the buttons' top edge.
    subtitle_->x = -150;
    subtitle_->y = 226;
    subtitle_->setRotation(kTilt);
    revive->addChild(subtitle_);
    auto group = std::make_shared<Container>();
    group->touchable = false;
    auto have = styledText(150, 36, "( " + Game::GetString("_youHave"), styles::ourgems());
    have->x = -150;
    group->addChild(have);
    auto icon = gameMovie("gem_mc");
    icon->scaleX = icon->scaleY = 0.8f;
    icon->x = 22;
    icon->y = 30;
    group->addChild(icon);
    txtourgem = styledText(80, 36, std::to_string(ui.scoreGem) + " )", styles::ourgems2());
    txtourgem->x = 40;
    group->addChild(txtourgem);
    group->x = -40;
    group->y = 390;
    group->setRotation(kTilt);
    ourgem_ = group;
    revive->addChild(group);
    if (gemBt) {
        auto price = styledText(100, 40, std::to_string(reviveGem), styles::revive());
        price->x = -20;
        price->y = -20;
        gemBt->addChild(price);
    }
    if (clock) {
        clock->x += 32;
        clock->alpha = 0;
    }
    for (auto& b : {gemBt, adsBt})
        if (b) {
            b->y -= 10;
            b->alpha = 0;
        }
    // True means that the video button is hidden. Nothing in this class sets it back, so a video
    // asked for once, or not ready once, also leaves the button out of later offers.
    if (!Game::inst->checkIfRewardedVideoReady()) showAds = true;
    if (showAds) {
        if (adsBt) adsBt->visible = false;
        title_->x += 5;
        subtitle_->x += 5;
        if (gemBt) {
            gemBt->x += 120;
            gemBt->y -= 10;
        }
        group->x += 32;
    }
    auto& tw = runTweens();
    // The object's present place is its resting place, so every shift of the layout has to be done
    // before this. It is then moved 600 right and 100 up and tweened back, ending dy higher than
    // it stood. Fade is for objects whose alpha was set to 0 above.
    auto slideIn = [&](const DisplayPtr& o, double delay, double time, float dy, bool fade) {
        if (!o) return;
        float tx = o->x, ty = o->y - dy;
        o->x += 600;
        o->y -= 100;
        TweenVars v{.to = {{TweenProp::X, tx}, {TweenProp::Y, ty}}, .ease = Ease::BackOut, .delay = delay};
        if (fade) v.to.push_back({TweenProp::Alpha, 1});
        tw.to(o, time, std::move(v));
    };
    slideIn(title_, 0, 0.3, 0, false);
    slideIn(subtitle_, 0.1, 0.3, 0, false);
    slideIn(gemBt, 0.2, 0.3, 15, true);
    slideIn(adsBt, 0.2, 0.3, 15, true);
    slideIn(group, 0.3, 0.3, 0, false);
    slideIn(clock, 0.3, 0.4, 0, true);
    // Weak pointers, since the movie may be gone when the calls come. The gem button's slide ends
    // at 0.2 + 0.3 = 0.5 s, before its call at 0.6 s.
    std::weak_ptr<DisplayObject> wg = gemBt, wa = adsBt;
    w.later(0.6, [this, wg] { ui.ScaleMaxToMin(wg.lock(), 1.35f, 1, 0.65); });
    if (!showAds) w.later(0.7, [this, wa] { ui.ScaleMaxToMin(wa.lock(), 1.35f, 1, 0.65); });
    timerRepeat = kTicks;
    timer = Main::inst->clocks().timers.start(
        kTick, kTicks, [this] { timerHandler(); }, [this] { completeHandler(); });
}

// The count falls from 13, so the first tick gives 12 and kHours[0], and the twelfth gives 1 and
// kHours[11]. Odd counts play the sound, which makes one sound a second from the second tick on.
void ReviveOffer::timerHandler() {
    timerRepeat -= 1;
    if (timerRepeat >= 1 && revive)
        if (auto clock = childMovie(*revive, "clock")) clock->goTo(kHours[12 - timerRepeat]);
    if (timerRepeat >= 1 && timerRepeat % 2 == 1) Game::playSound("tik");
}

void ReviveOffer::completeHandler() {
    timerRepeat = -1;
    ReviveBack();
    // The handle is cleared only after ReviveBack, which still calls stop() on it.
    timer = Timer{};
}

void ReviveOffer::RemoveTimer() {
    timerRepeat = -1;
    timer.stop();
}

// Only the countdown ends here; the offer stays open, and the close button takes over as the way
// to refuse.
void ReviveOffer::stopTheTimerOnTap() {
    RemoveTimer();
    if (!revive) return;
    if (auto clock = revive->getChildByName("clock")) clock->visible = false;
    if (auto close = revive->getChildByName("close_bt")) close->visible = true;
}

// With too few gems the offer stays unanswered and the countdown does not start again, so the
// player can visit the shop and tap the gem button once more.
void ReviveOffer::on_gem_bt() {
    if (!open()) return;
    RemoveTimer();
    if (ui.scoreGem >= reviveGem) {
        ui.scoreGem -= reviveGem;
        // The run's own count is the one spent from, so the saved data is brought in line with it
        // at once.
        Game::_data->heroObject.gem = ui.scoreGem;
        ReviveContinue();
    } else {
        if (auto clock = revive->getChildByName("clock")) clock->visible = false;
        if (auto close = revive->getChildByName("close_bt")) close->visible = true;
        auto popup = std::make_shared<Popup>(
            "gem", [this] { OpenShop(); }, Game::GetString("_noGems"));
        ui.world().addChild(popup);
    }
    ui.RenewTexts();
}

void ReviveOffer::OpenShop() {
    // The shop laid over the run shows only its packs; it calls Ui::inst->RenewData() when it closes.
    ContainerPtr shop = Game::inst->screens().make("shop", {});
    if (!shop) {
        Main::inst->platform().app.debugLine("OpenShop: no shop screen is registered");
        return;
    }
    Game::inst->screens().setSlot("shop", shop);
    Game::inst->shopIngameOnScreen = true;
    ui.world().addChild(shop);
}

// Asking for the video does not answer the offer: answered_ stays false until ReviveContinue or
// ReviveBack runs.
void ReviveOffer::on_ads_bt() {
    if (!open()) return;
    RemoveTimer();
    showAds = true;
    Game::inst->doAds("showPendingRewardedVideo");
}

void ReviveOffer::on_close_bt() { ReviveBack(); }

void ReviveOffer::ReviveContinue() {
    // An answered offer takes no second answer; the end house's continue has no offer.
    if (revive && answered_) return;
    answered_ = true;
    RemoveTimer();
    // Each continue raises the next price, whichever way it was won: 10, then 20, then 30.
    reviveGem += 10;
    World& w = ui.world();
    ui.selector.weaponSelector->visible = true;
    w.ending.SkipMovie();
    revive.reset();
    RenewLevel();
}

// Clears the flags that death or the run back left on the world, the hero and the selector, then
// refills health and ammunition and puts the revolver in hand.
void ReviveOffer::RenewLevel() {
    World& w = ui.world();
    Game::playSound("ingame");
    Game::playSound("reincarnation");
    ui.hideLifeBar(false);
    if (auto quad = ui.lifebar->getChildByName("quad")) World::RFP(quad);
    w.dontAttack = false;
    w.hero->cd = false;
    ui.selector.tweenBool = false;
    w.horse.stopHorse(0);
    Hero& h = *w.hero;
    h.death = false;
    h.movie->scaleX = 1;
    h.StartCombatPosition();
    h.StayAndRandMove();
    h.RenewHp();
    ui.RenewHp();
    ui.selector.EmptyBulletEnabled = false;
    w.emptybullet = false;
    w.runBack = false;
    // During a boss intro the speed is left as it is.
    if (!w.bossIntro) w.speed = w.constSpeed;
    WeaponSelector& sel = ui.selector;
    // Each weapon gets 65% of its stored bullets, rounded half up: 25 gives 16.25 and so 16, 50
    // gives 32.5 and so 33.
    for (Weapon weapon : kWeapons)
        sel.bullets(weapon) = int(std::floor(Game::_data->heroObject.weapon(weapon).bullet * 0.65 + 0.5));
    sel.oboima = 5;
    sel.currentWeap = Weapon::Revolver;
    sel.SwapWeaponNew(Weapon::Revolver);
    sel.SwitchWeaponSelector();
    sel.AddFullOboima();
    h.SwapWeapon(Weapon::Revolver);
    sel.RenewBullets();
    w.weapons.spawnSomeChickens();
}

// Reached from the close button and from the countdown's end; the open() test lets only the first
// of them through.
void ReviveOffer::ReviveBack() {
    if (!open()) return;
    answered_ = true;
    RemoveTimer();
    World& w = ui.world();
    World::RFP(title_);
    World::RFP(subtitle_);
    World::RFP(ourgem_);
    if (skip_) {
        skip_->touchable = true;
        skip_->goTo(0).stop();
        skip_->visible = true;
    }
    auto cut = revive;
    if (w.runBack) {
        ui.hideLifeBar(false);
        if (auto quad = ui.lifebar->getChildByName("quad")) World::RFP(quad);
        // The callbacks capture nothing and look up the live instance, because the world or the
        // interface may be gone by the time the movie ends.
        cut->playLabelToFunc("revive", "end", [](const MovieCallbackArg&) {
            if (World::inst) World::inst->ending.SkipMovie();
        });
        w.horse.stopHorse();
        w.ending.ToRunBack();
        if (auto iks = ui.distMov->getChildByName("iks")) iks->visible = false;
    } else {
        // The skip button shown above stays only in the run back; here it is hidden again.
        if (skip_) skip_->visible = false;
        cut->playLabelToFunc("revive", "end", [](const MovieCallbackArg&) {
            if (Ui::inst) Ui::inst->offer.ShowStat();
        });
    }
    Game::playSound("se_end");
}

// Until tutorial.first is set the results are passed over and the game gives way to the menu.
void ReviveOffer::ShowStat() {
    if (!Game::_data->tutorial.first) {
        Game::inst->SwitchWindow("game", "menu");
        return;
    }
    ui.hideLifeBar(true);
    if (skip_) skip_->visible = false;
    Game::inst->SwitchWindow("", "stat");
}

}  // namespace bw
