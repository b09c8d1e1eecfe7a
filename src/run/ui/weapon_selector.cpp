/*
 * Keeps the rounds of a run and drives the held weapon's panel, the slide-out list and the
 * revolver's clip. IniWeapons copies the rounds from the player record and must run before the
 * rest, as it makes the movies and texts they use. A change goes through SwapWeaponNew, which
 * updates the panel at once but gives the hero the weapon only when the arm is down. When rounds
 * run out, NextWeapon takes another weapon or sets the world's emptybullet; EmptyBullet then gives
 * a short grace, which ends in goEmptyBullet or is called off by CancelEmptyBullet.
 */
#include "run/ui/weapon_selector.h"

#include <cmath>

#include "actors/actor_clock.h"
#include "run/ui/text_styles.h"
#include "run/ui/ui.h"
#include "run/world.h"
#include "shell/game.h"
#include "shell/main.h"

namespace bw {

namespace {
// Indexed by weaponIndex, so the order must follow the weapons' indices.
constexpr const char* kReadySounds[] = {"revolver_ready", "shotgun_ready", "machinegun_ready",
                                        "gun_ready",      "c_loud",        "gun_ready"};
constexpr int kClosedY = 167;
}  // namespace

std::shared_ptr<Movie> WeaponSelector::panel() const { return childMovie(*weaponSelector, "weapon"); }

std::shared_ptr<Movie> WeaponSelector::list() const { return childMovie(*weaponSelector, "selector"); }

bool WeaponSelector::anyBullets() const {
    for (int b : bullet)
        if (b > 0) return true;
    return false;
}

// Makes the text layer and the weapon movies, and puts the revolver in the hero's hand. The hero
// must already exist, because SwapWeaponNew works on it directly.
void WeaponSelector::IniWeapons() {
    ui.textSprite = std::make_shared<Container>();
    ui.textSprite->touchable = false;
    ui.addChildAt(ui.textSprite, 0);
    for (Weapon w : kWeapons) bullets(w) = Game::_data->heroObject.weapon(w).bullet;
    weaponSelector = gameMovie("weapon_selector_main_mc");
    weaponSelector->y = float(Game::GAME_HEIGHT);
    weaponSelector->x = float(-2 + Main::inst->iphoneX);
    weaponSelector->name = "weaponSelector";
    weaponSelector->goTo(0).playChildrenOnly();
    ui.addChild(weaponSelector);
    countTxt = styledText(100, 50, std::to_string(bullets(Weapon::Revolver)), styles::bullet());
    countTxt->name = "txt_bullet";
    countTxt->x = 15;
    countTxt->y = 8;
    if (auto p = panel()) p->addChild(countTxt);
    if (auto l = list()) l->scaleX = l->scaleY = 0.83f;
    currentWeap = Weapon::Revolver;
    // Silent, since this is the starting weapon and not a change by the player.
    SwapWeaponNew(Weapon::Revolver, false);
    auto wep = list() ? childMovie(*list(), "wep") : nullptr;
    for (int i = 0; i < 6 && wep; ++i) {
        auto slot = childMovie(*wep, "wep" + std::to_string(i + 1));
        if (!slot) continue;
        slot->stop();
        auto t = styledText(50, 35, "", styles::bulletMini());
        t->name = "txt_bullet";
        t->x = 6;
        t->y = 7;
        slot->addChild(t);
        slotTxt[std::size_t(i)] = t;
        if (auto hit = slot->getChildByName("hit")) {
            hit->name = "hit_weap";
            hit->touchable = true;
            // The pointer only identifies the touched target in weaponOfSlot and is never
            // followed; the slot's movie owns the object.
            slotHit[std::size_t(i)] = hit.get();
        }
    }
    if (auto l = list()) {
        if (auto tab = childMovie(*l, "tab")) tab->goTo(0).stop();
        l->y = kClosedY;
    }
    if (auto handle = std::dynamic_pointer_cast<Container>(weaponSelector->getChildByName("hit_selector")))
        handle->touchGroup = true;
}

// Slot i shows allWeap[i] as of the last SwitchWeaponSelector. Targets past the end of that list
// belong to unused slots and give no weapon.
std::optional<Weapon> WeaponSelector::weaponOfSlot(const DisplayObject* hit) const {
    for (std::size_t i = 0; i < slotHit.size(); ++i)
        if (slotHit[i] == hit && i < allWeap.size()) return allWeap[i];
    return std::nullopt;
}

// Rebuilds the list from the weapons that still have rounds, in the order of kWeapons and without
// gaps. If only indices 0 and 3 have rounds, "wep1" shows frame 0 and "wep2" frame 3.
void WeaponSelector::SwitchWeaponSelector() {
    allWeap.clear();
    for (Weapon w : kWeapons)
        if (bullets(w) > 0) allWeap.push_back(w);
    auto wep = list() ? childMovie(*list(), "wep") : nullptr;
    for (std::size_t i = 0; i < allWeap.size() && wep; ++i) {
        auto slot = childMovie(*wep, "wep" + std::to_string(i + 1));
        if (!slot) continue;
        slot->goTo(weaponIndex(allWeap[i])).stop();
        if (slotTxt[i]) slotTxt[i]->setText(std::to_string(bullets(allWeap[i])));
    }
    // The list rises 70 points for each further weapon: one gives 75, three give 75 - 140 = -65.
    // The size is cast first so that an empty list gives -1, and 145, instead of wrapping round.
    selectorY = 75 - 70 * (int(allWeap.size()) - 1);
}

void WeaponSelector::OpenSelector() {
    // Must come before the tween, which slides to the selectorY worked out here.
    SwitchWeaponSelector();
    if (auto l = list())
        runTweens().to(l, 0.15, {.to = {{TweenProp::Y, float(selectorY)}}, .ease = Ease::Linear});
    openSel = true;
    Game::playSound("trt");
}

void WeaponSelector::CloseSelector() {
    if (auto l = list())
        runTweens().to(l, 0.15, {.to = {{TweenProp::Y, float(kClosedY)}}, .ease = Ease::Linear});
    openSel = false;
    Game::playSound("beep");
}

// Shows bullets 1 to count and hides the others, so 3 leaves "bullet4" and "bullet5" hidden.
void WeaponSelector::showClip(int count) {
    auto p = panel();
    auto clip = p ? childMovie(*p, "bullets") : nullptr;
    if (!clip) return;
    for (int i = 1; i <= 5; ++i)
        if (auto b = clip->getChildByName("bullet" + std::to_string(i))) b->visible = i <= count;
}

// Changes the held weapon. The panel and the count switch at once; the arm then waits 0.2 s,
// swings down in 0.25 s, takes the weapon and swings back in 0.25 s. tweenBool is true through all
// of this, about 0.7 s.
void WeaponSelector::SwapWeaponNew(Weapon key, bool sound) {
    currentWeap = key;
    if (sound) Game::playSound(kReadySounds[weaponIndex(key)]);
    if (auto p = panel()) {
        p->goTo(weaponIndex(key));
        if (key == Weapon::Revolver) {
            p->playChildrenOnly();
            if (auto r = p->getChildByName("reloading")) r->visible = false;
        } else {
            p->stop();
        }
    }
    RenewBullets();
    World& w = ui.world();
    Hero& hero = *w.hero;
    if (hero.attackType == Weapon::Revolver) hero.cd = false;
    tweenBool = true;
    auto arm = hero.arm();
    // Without an arm there is no swing to wait for, so the weapon changes at once.
    if (!arm) {
        hero.SwapWeapon(key);
        tweenBool = false;
        return;
    }
    std::weak_ptr<DisplayObject> wh = w.hero;
    runTweens().to(arm, 0.25, {.to = {{TweenProp::Rotation, -1.57f}}, .delay = 0.2, .onComplete = [this, wh] {
                                   auto h = std::static_pointer_cast<Hero>(wh.lock());
                                   if (!h || Ui::inst != &ui) return;
                                   auto a = h->arm();
                                   a->setRotation(-1.57f);
                                   // Reads currentWeap and not key, so a further change made
                                   // during the swing ends with the latest weapon in hand.
                                   h->SwapWeapon(currentWeap);
                                   // The panel's clip is set from oboima, so a half-spent clip
                                   // comes back half spent.
                                   if (h->attackType == Weapon::Revolver) showClip(oboima);
                                   runTweens().to(
                                       a, 0.25, {.to = {{TweenProp::Rotation, 0}}, .onComplete = [this, wh] {
                                                     if (!wh.expired() && Ui::inst == &ui) tweenBool = false;
                                                 }});
                               }});
}

void WeaponSelector::RenewBullets() {
    if (countTxt) countTxt->setText(std::to_string(bullets(currentWeap)));
}

// Takes one bullet from the clip and starts the reload when none is left. The bullet hidden is the
// one numbered by oboima before the subtraction: at 5, "bullet5" goes and 4 remain.
void WeaponSelector::SwapOboima() {
    if (oboima >= 1 && oboima <= 5) {
        if (currentWeap == Weapon::Revolver) {
            auto p = panel();
            auto clip = p ? childMovie(*p, "bullets") : nullptr;
            if (clip)
                if (auto b = clip->getChildByName("bullet" + std::to_string(oboima))) b->visible = false;
        }
        oboima -= 1;
    }
    if (oboima != 0) return;
    Game::playSound("revolver_reload");
    if (auto p = panel()) {
        if (auto r = p->getChildByName("reloading")) r->visible = true;
        if (auto clip = childMovie(*p, "bullets")) clip->play();
    }
    // A higher damage value of the revolver shortens the reload: at 4 it takes 0.9 - 0.3 = 0.6 s.
    double seconds = 0.9 - 0.075 * Game::_data->heroObject.weapon(Weapon::Revolver).damage;
    ui.world().later(seconds, [this] {
        if (Ui::inst == &ui) AddFullOboima();
    });
}

void WeaponSelector::AddFullOboima() {
    Game::playSound("revolver_ready");
    oboima = 5;
    ui.world().hero->ReturnCd();
    // The clip is refilled and ReturnCd called whatever weapon is held; only the panel's part
    // needs the revolver in hand.
    if (currentWeap != Weapon::Revolver) return;
    if (auto p = panel())
        if (auto r = p->getChildByName("reloading")) r->visible = false;
    // The clip cannot show more than the rounds left: with 3 rounds it holds 3.
    oboima = std::min(5, bullets(Weapon::Revolver));
    showClip(oboima);
}

// Takes the first weapon in the order of kWeapons that has rounds, not the one after the current
// weapon. The list is rebuilt either way, so a dry weapon drops out of it.
void WeaponSelector::NextWeapon() {
    for (Weapon w : kWeapons)
        if (bullets(w) > 0) {
            SwapWeaponNew(w);
            SwitchWeaponSelector();
            return;
        }
    ui.world().emptybullet = true;
    SwitchWeaponSelector();
}

void WeaponSelector::EmptyBullet() {
    // Repeated calls during the grace must not start a second timer.
    if (EmptyBulletEnabled) return;
    World& w = ui.world();
    w.hero->immortal = true;
    EmptyBulletEnabled = true;
    w.later(
        2,
        [this] {
            if (Ui::inst == &ui) goEmptyBullet();
        },
        "goEmptyBullet");
}

// Ends the grace and turns the run round. From the moment runBack is set, the road bar's methods
// in Ui take their way-back branch.
void WeaponSelector::goEmptyBullet() {
    World& w = ui.world();
    EmptyBulletEnabled = false;
    w.runBack = true;
    w.attack = false;
    w.speed = 0;
    w.hero->immortal = false;
    w.ending.MakeRunBack();
}

// Calls off the dry state once some weapon has rounds again, so the rounds must be added before
// the call. It does nothing if all are still dry or no dry state was set.
void WeaponSelector::CancelEmptyBullet() {
    World& w = ui.world();
    if (!anyBullets() || (!w.emptybullet && !EmptyBulletEnabled)) return;
    // While the grace is running, its timer must be stopped, or the run back would start despite
    // the new rounds, and the hero's immortality must be ended.
    if (EmptyBulletEnabled) {
        EmptyBulletEnabled = false;
        w.hero->immortal = false;
        runTweens().killDelayedCallsTo("goEmptyBullet", w.weak_from_this());
    }
    w.emptybullet = false;
    NextWeapon();
}

void WeaponSelector::RenewAllBullet() {
    SwitchWeaponSelector();
    RenewBullets();
}

}  // namespace bw
