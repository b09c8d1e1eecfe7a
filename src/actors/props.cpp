/*
 * Builds barrels, loot crates and stables, and turns shots at them into lost hit points. A
 * constructor chooses the picture, and a crate also rolls its prize there. A hit that leaves hit
 * points brightens the picture for 0.05 seconds; one that leaves none hands the object to the run,
 * which deals with the rest. The numeric order of BoxContent links prizes to their texts, weapons
 * and icon frames.
 */
#include "actors/props.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "actors/actor_clock.h"
#include "actors/damage_roll.h"
#include "actors/run_view.h"
#include "engine/text_field.h"
#include "shell/game.h"
#include "shell/main.h"

namespace bw {

// For the run back, ceil gives 1 to 4 and the clip is 4 to 7. A roll of exactly 0 would give 3,
// which the clamp lifts to 4.
Barrel::Barrel(bool _isRun) : isRun(_isRun) {
    int n = _isRun ? int(std::ceil(rnd() * 4)) + 3 : int(std::ceil(rnd() * 3));
    n = std::clamp(n, _isRun ? 4 : 1, _isRun ? 7 : 3);
    movie = gameMovie("barrel" + std::to_string(n) + "_mc");
    addChild(movie);
}

void Barrel::Hit(Weapon type) {
    // From the full 100 hit points a barrel takes five revolver hits, ten from the machine gun, or
    // one from any other weapon.
    int damage = type == Weapon::Revolver ? 20 : type == Weapon::Machingun ? 10 : 1000;
    hp -= damage;
    if (hp <= 0) {
        hp = 0;
        if (RunView* run = RunView::current()) run->KillBarrel(*this);
        return;
    }
    movie->brightness = 0.3f;
    runTweens().delayedCall(
        0.05, [this] { movie->brightness = 0; }, weak_from_this());
}

namespace {
// Indexed by BoxContent, so both must keep the same order.
constexpr std::array<std::string_view, 10> kContents = {"coin",      "gem",     "revolver",   "shootgun",
                                                        "machingun", "bazooka", "chickengun", "sniper",
                                                        "health",    "speedUp"};
}

std::string_view boxContentText(BoxContent content) { return kContents[std::size_t(content)]; }

// The six weapons stand together in BoxContent, from Revolver to Sniper, and kWeapons must list
// them in that order. Bazooka is 5 - 2 = 3, while Coin (-2) and Health (6) fall outside and give
// no weapon.
std::optional<Weapon> contentWeapon(BoxContent content) {
    int i = int(content) - int(BoxContent::Revolver);
    if (i < 0 || i >= 6) return std::nullopt;
    return kWeapons[std::size_t(i)];
}

Box::Box(BoxKind boxType, SpeedUpCost costOfSpeedUp) : kind(boxType), price(costOfSpeedUp) {
    if (boxType != BoxKind::Random) {
        buildStable(boxType);
        return;
    }
    movie = gameMovie("bonus1_mc");
    movie->goTo(0).stop();
    // With an even roll, about 5% of crates hold a gem, 40% a weapon, 14% health and 41% a coin.
    double r = rnd();
    if (r > 0.95) {
        type = BoxContent::Gem;
    } else if (r > 0.55) {
        // A second roll shares the weapons out in tenths: one each for revolver and sniper, two
        // for each of the others. A roll of 0.62 gives 7, a bazooka.
        int w = std::clamp(int(std::ceil(rnd() * 10)), 1, 10);
        type = w == 1   ? BoxContent::Revolver
               : w <= 3 ? BoxContent::Shootgun
               : w <= 5 ? BoxContent::Machingun
               : w <= 7 ? BoxContent::Bazooka
               : w <= 9 ? BoxContent::Chickengun
                        : BoxContent::Sniper;
    } else if (r > 0.41) {
        type = BoxContent::Health;
    } else {
        type = BoxContent::Coin;
    }
    if (auto icons = childMovie(*movie, "icons")) icons->goTo(int(type)).stop();
    Main::inst->platform().app.debugLine("Box type: " + std::string(boxContentText(type)));
    addChild(movie);
}

// The picture ignores touches; the transparent quad over it takes them, and its name tells the two
// kinds of stable apart. It covers x from -125 to 125 and y from -250 to -100.
void Box::buildStable(BoxKind boxType) {
    std::string kindName = boxType == BoxKind::SpeedUp ? "speedUp" : "speedUpNoHorse";
    type = BoxContent::SpeedUp;
    movie = gameMovie("stable_mc");
    movie->touchable = false;
    movie->name = kindName + "_mov";
    addChild(movie);
    tapArea = std::make_shared<Quad>(250, 150, 0xFFFFFF);
    tapArea->alpha = 0;
    tapArea->x = -125;
    tapArea->y = -250;
    tapArea->name = kindName;
    addChild(tapArea);
    // Children missing from the clip are skipped.
    auto hide = [&](const char* n, bool hidden) {
        if (auto c = movie->getChildByName(n)) c->visible = !hidden;
    };
    hide("manure", true);
    hide("tutorial", true);
    auto arrow = childMovie(*movie, "arrow");
    if (arrow) arrow->goTo(0).stop();
    auto sign = std::make_shared<TextField>(130, 34, "", Game::_font, 40, 0xB16A00);
    sign->setAlign(platform::HAlign::Center, platform::VAlign::Center);
    sign->setAutoScale(true);
    sign->touchable = false;
    sign->x = -65;
    sign->y = -17;
    // No ride here: button and horse go, and the sign takes the first line of its text list, or
    // stays blank if the list is empty.
    if (boxType == BoxKind::SpeedUpNoHorse) {
        hide("bt", true);
        hide("horse", true);
        hide("manure", false);
        auto lines = Game::_dataText->list("_signHorseNextBar");
        sign->setText(lines.empty() ? "" : lines[0]);
        sign->setRotation(0.104f);
    } else {
        hide("tutorial", false);
        if (arrow) arrow->goTo(1).stop();
        sign->setText(Game::GetString("_signHorse"));
        sign->setRotation(-0.104f);
        if (auto bt = childMovie(*movie, "bt")) {
            auto priceTxt = std::make_shared<TextField>(50, 36, "", "white_font_4", 30, 0xFFFFFF);
            priceTxt->setAlign(platform::HAlign::Center, platform::VAlign::Center);
            priceTxt->setAutoScale(true);
            priceTxt->touchable = false;
            auto coin = bt->getChildByName("coin"), gem = bt->getChildByName("gem");
            if (gem) gem->visible = false;
            // A free ride drops the coin and uses the room for larger text.
            if (price.free) {
                if (coin) coin->visible = false;
                priceTxt->setSize(60, 40);
                priceTxt->setFontSize(40);
                priceTxt->setText("FREE!");
                priceTxt->x = -30;
                priceTxt->y = -20;
            } else {
                if (coin) coin->visible = true;
                priceTxt->setText(std::to_string(price.cost));
                priceTxt->x = -12;
                priceTxt->y = -18;
            }
            bt->addChild(priceTxt);
        }
    }
    // The sign hangs on the arrow, so it moves with it and is not shown if the clip has none.
    if (arrow) arrow->addChild(sign);
}

// The run hears of the landing only when the animation reaches "stay_stop".
void Box::OnFloor(bool) {
    movie->playLabelToFunc("stay", "stay_stop", [this](const MovieCallbackArg&) {
        if (RunView* run = RunView::current()) run->BoxOnFloor(*this);
    });
    if (auto icons = childMovie(*movie, "icons")) icons->goTo(int(type)).stop();
}

// While the crate is immortal, as it is when made, a hit costs nothing and shows no number, only
// the flash.
void Box::HitBox(Weapon w) {
    int damage = weaponDamage(Game::_data->heroObject, w, rnd(), false);
    if (!immortal) {
        if (RunView* run = RunView::current())
            run->ShowDamageEnemyText(std::min(damage, hp), false, int(x - (rnd() * 60 - 30)),
                                     int(y - (rnd() * 60 - 30)));
        hp -= damage;
    }
    if (hp <= 0) {
        hp = 0;
        if (RunView* run = RunView::current()) run->KillBox(*this);
        return;
    }
    movie->brightness = 0.3f;
    runTweens().delayedCall(
        0.05, [this] { movie->brightness = 0; }, weak_from_this());
}

}  // namespace bw
