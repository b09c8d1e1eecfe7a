// The weapon tab: six tiles, each offering its weapon's next damage upgrade and ammunition pack, and
// the shop refresh that every purchase and reward runs.
#include <string>

#include "data/data.h"
#include "engine/stage.h"
#include "screens/main_panel.h"
#include "screens/screen_kit.h"
#include "screens/shop.h"
#include "shell/game.h"

namespace bw {

namespace {
// Price colours as 0xRRGGBB: dark green while the balance covers the offer, black while it does
// not.
constexpr std::uint32_t kAffordable = 0x004100;
constexpr std::uint32_t kShort = 0x000000;
// A swipe of the list that ends over a button buys only if it ended within this many frames.
constexpr int kBuyGuardFrames = 10;

// Tile names count from 1 while weapon indices count from 0, so index 0 gives "wep_tab1".
std::string tileName(Weapon w) { return "wep_tab" + std::to_string(weaponIndex(w) + 1); }

// The field starts empty and takes its content from the refresh, which finds it by this name
// through setText.
std::shared_ptr<TextField> number(float w, float h, const std::string& name,
                                  std::uint32_t colour = 0x2b1510) {
    auto t = fitText(w, h, "", "rustler", 38, colour);
    t->name = name;
    return t;
}

// Sets text, colour and visibility together, so a field hidden by one refresh comes back complete
// in the next. A missing child, or one that is no TextField, is skipped.
void setText(const MoviePtr& parent, const std::string& name, const std::string& text, std::uint32_t colour,
             bool shown) {
    if (auto t = std::dynamic_pointer_cast<TextField>(parent->getChildByName(name))) {
        t->setText(text);
        t->setColour(colour);
        t->visible = shown;
    }
}
}  // namespace

// Must run before the refresh: it puts each star at frame 1, and the refresh moves reached stars
// to frame 0 but never back.
void Shop::prepareWeaponTiles() {
    for (Weapon w : kWeapons) {
        MoviePtr tile = childMovie(weapons, tileName(w));
        const int frame = weaponIndex(w);
        childMovie(tile, "wep")->goTo(frame).stop();
        childMovie(tile, "bullets")->goTo(frame).stop();
        childMovie(tile, "button_upgrade")->goTo(0).stop();
        childMovie(tile, "button_ammo")->goTo(0).stop();
        childMovie(tile, "button_ammo/icon")->goTo(frame).stop();
        for (int k = 1; k <= kMaxDamageLevel; ++k)
            childMovie(tile, "stars/star" + std::to_string(k))->goTo(1).stop();
    }
}

// Adds the fields without looking for earlier ones, so a second call on the same tiles would stack
// duplicates.
void Shop::IniWeaponButtonText() {
    for (Weapon w : kWeapons) {
        MoviePtr tile = childMovie(weapons, tileName(w));
        auto name = fitText(300, 40, Game::GetString("_" + std::string(weaponKey(w))), Game::_fontWeaponsName,
                            36, 0xFFFFFF, platform::HAlign::Right);
        name->name = "txt_name";
        name->x = 20;
        name->y = 8;
        tile->addChild(name);
        auto quan = number(120, 40, "txt_quan");
        quan->x = 330;
        quan->y = 60;
        tile->addChild(quan);
        auto dmg = number(120, 40, "damage_txt");
        dmg->x = 330;
        dmg->y = 105;
        tile->addChild(dmg);
        // Both buttons get the same two child names, which lets the refresh fill either kind of
        // offer with one loop body.
        for (const char* b : {"button_upgrade", "button_ammo"}) {
            MoviePtr button = childMovie(tile, b);
            auto price = number(110, 40, "txt");
            price->x = 20;
            price->y = 30;
            button->addChild(price);
            auto plus = number(110, 36, "plus_txt", 0x5a3020);
            plus->x = 20;
            plus->y = -5;
            button->addChild(plus);
        }
    }
}

// Redraws the tab from the record alone, so it can run after any change of balance or stock.
void Shop::RenewWeapomDataButtons(bool saveAfter) {
    if (MainPanel::inst) MainPanel::inst->RenewDistAndText();
    const Data& data = *Game::_data;
    for (Weapon w : kWeapons) {
        MoviePtr tile = childMovie(weapons, tileName(w));
        const WeaponStock& stock = data.heroObject.weapon(w);
        setText(tile, "txt_quan", std::to_string(stock.bullet), 0x2b1510, true);
        setText(tile, "damage_txt", std::to_string(stock.d), 0x2b1510, true);
        // One button with its coin and the row it sells. A null row means nothing further is on
        // offer; damage tells Buy which purchase to run.
        struct Offer {
            const char* button;
            const char* coin;
            const PriceRow* row;
            bool damage;
        };
        for (const Offer& o : {Offer{"button_upgrade", "coin2", data.nextDamageRow(w), true},
                               Offer{"button_ammo", "coin1", data.nextAmmoRow(w), false}}) {
            MoviePtr button = childMovie(tile, o.button);
            MoviePtr coin = childMovie(tile, o.coin);
            // Every refresh binds anew. Without this removal a tap would run Buy once for each
            // earlier refresh, and a button that has become too dear would keep its listener.
            button->removeEventListeners(EventType::Touch);
            // With nothing left to sell the button rests on frame 2 without price, amount or coin,
            // and continue leaves it without a listener.
            if (!o.row) {
                button->goTo(2).stop();
                coin->visible = false;
                setText(button, "txt", "", kShort, false);
                setText(button, "plus_txt", "", kShort, false);
                continue;
            }
            coin->visible = true;
            coin->goTo(o.row->w == Currency::Gold ? 0 : 1).stop();
            const bool can = data.affordable(*o.row);
            setText(button, "txt", std::to_string(o.row->p), can ? kAffordable : kShort, true);
            setText(button, "plus_txt", std::to_string(o.row->a), 0x5a3020, true);
            if (auto grey = button->getChildByName("grey")) grey->visible = !can;
            if (auto green = button->getChildByName("green")) green->visible = can;
            // Only an affordable offer gets a listener, so a grey button does not react to
            // touches.
            if (can) bindBuy(button, BuyOrder{w, o.damage});
        }
        MoviePtr stars = childMovie(tile, "stars");
        // Star k lights once the damage level reaches k: at level 2, stars 1 and 2 go to frame 0.
        for (int k = 1; k <= kMaxDamageLevel; ++k)
            if (stock.damage > k - 1) childMovie(stars, "star" + std::to_string(k))->goTo(0).stop();
    }
    renewBadges();
    if (saveAfter) Game::inst->writeSO();
}

// A purchase needs a press and a release over the same object. The listener belongs to the button,
// so it holds the button weakly to avoid an ownership cycle; pressed is shared state that carries
// the target from Began to Ended.
void Shop::bindBuy(const MoviePtr& button, BuyOrder order) {
    auto pressed = std::make_shared<std::weak_ptr<DisplayObject>>();
    std::weak_ptr<Movie> weak = button;
    button->addEventListener(EventType::Touch, [this, weak, pressed, order](Event& e) {
        auto self = weak.lock();
        if (!self) return;
        auto& te = static_cast<TouchEvent&>(e);
        if (const Touch* t = te.getTouch(*self, TouchPhase::Began)) {
            *pressed = t->target;
            self->goTo(1);
            if (auto grey = self->getChildByName("grey")) grey->visible = false;
        } else if (const Touch* t = te.getTouch(*self, TouchPhase::Ended)) {
            // The frame goes back before any early return, so a cancelled tap does not leave the
            // button pressed, and the hit test below sees the frame that the press hit.
            self->goTo(0);
            Stage* stage = self->stage();
            auto was = pressed->lock();
            pressed->reset();
            // Sliding off before the release cancels the purchase, as does a press target that no
            // longer exists.
            if (!stage || !was || stage->objectAt(t->global) != was.get()) return;
            // After a drag, a count of 10 frames still buys and 11 does not; without a drag the
            // count is ignored.
            if (weaponList_.dragged() && weaponList_.framesSinceTouch() > kBuyGuardFrames) return;
            Buy(order);
        }
    });
}

// The order is taken by value because the refresh removes the very listener whose captured copy it
// came from.
void Shop::Buy(BuyOrder order) {
    Data& data = *Game::_data;
    // A second finger may have spent the balance since the last refresh: the record decides.
    const bool bought = order.damage ? data.buyDamage(order.weapon) : data.buyAmmo(order.weapon);
    if (!bought) {
        // Nothing was bought, so the buttons are brought up to date without a save.
        RenewWeapomDataButtons(false);
        return;
    }
    Game::playSound("buy");
    RenewWeapomDataButtons();
    Game::inst->trackEvent("Shop", "buy", order.damage ? "damage" : "ammo");
}

// A character earns a badge while it is not bought and the balance in its own currency covers the
// price; the suit tab is marked when at least one tile is.
void Shop::renewBadges() {
    const Data& data = *Game::_data;
    MoviePtr selector = childMovie(suit, "selector");
    bool any = false;
    // Compares the wanted state with what is there, so repeated refreshes neither stack badges nor
    // remove one twice.
    auto badge = [](const MoviePtr& holder, bool on) {
        auto old = holder->getChildByName("newOne");
        if (on && !old) {
            MoviePtr n = Game::_menumovieCreator->createMovie("new_one");
            n->name = "newOne";
            // Measured before the badge is added, so the badge cannot widen the holder it is
            // placed by.
            n->x = holder->getBounds(holder.get()).width - 30;
            n->y = 20;
            n->touchable = false;
            holder->addChild(n);
        } else if (!on && old) {
            holder->removeChild(old.get());
            old->dispose();
        }
    };
    for (const CharacterRow& row : data.characters) {
        MoviePtr tile = childMovie(selector, std::string(row.id));
        if (!tile) continue;
        const bool on = !row.bought && data.heroObject.balance(row.cost.w) >= row.cost.p;
        any = any || on;
        badge(tile, on);
    }
    badge(childMovie(shop, "suit_tab"), any);
}

}  // namespace bw
