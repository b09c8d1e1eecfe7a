// The characters tab (a dragged list of the five characters, a detail view, equip and buy) and the
// video coin offer (the packs tab's tile and the floating button on the other tabs).
#include "data/boss_progress.h"
#include "data/capped_count.h"
#include "data/task_progress.h"
#include "engine/stage.h"
#include "screens/screen_kit.h"
#include "screens/shop.h"
#include "shell/button.h"
#include "shell/game.h"
#include "shell/main.h"
#include "shell/popup.h"
#include "texts/placeholder.h"

namespace bw {

namespace {
constexpr float kSuitTop = 247;

std::shared_ptr<TextField> detailText(Container& parent, const std::string& name, float x, float y, float w,
                                      float h, float size) {
    // Finds the field by name and builds it only the first time, so position, box and size count
    // on that first call alone. Later calls just return the field for new text.
    auto t = std::dynamic_pointer_cast<TextField>(parent.getChildByName(name));
    if (!t) {
        t = fitText(w, h, "", Game::_font, size, 0x2b1510, platform::HAlign::Left);
        t->name = name;
        t->x = x;
        t->y = y;
        parent.addChild(t);
    }
    return t;
}
}  // namespace

void Shop::renewTileBacks() {
    MoviePtr selector = childMovie(suit, "selector");
    const std::string& equipped = Game::_data->heroObject.selectedChar;
    for (const CharacterRow& row : Game::_data->characters) {
        MoviePtr tile = childMovie(selector, std::string(row.id));
        if (!tile) continue;
        // Frame 2 marks the equipped character, 1 a bought one, 0 one still for sale. Equipped is
        // tested first, because an equipped character is normally bought as well.
        childMovie(tile, "back")->goTo(row.id == equipped ? 2 : (row.bought ? 1 : 0)).stop();
    }
}

// Sets up the tab once: tiles, list, detail view and the two action buttons. It starts on the
// equipped character, so neither button is visible until SelectChar() shows one.
void Shop::prepareCharacters() {
    MoviePtr selector = childMovie(suit, "selector");
    if (MoviePtr lock = childMovie(selector, "lock")) {
        childMovie(lock, "back")->goTo(0).stop();
        lock->getChildByName("select")->visible = false;
    }
    const std::string equipped = Game::_data->heroObject.selectedChar;
    int index = 0, equippedIndex = 0;
    for (const CharacterRow& row : Game::_data->characters) {
        MoviePtr tile = childMovie(selector, std::string(row.id));
        if (!tile) continue;
        auto label =
            fitText(170, 40, Game::GetString(std::string(row.nameTxt)), Game::_fontWeaponsName, 30, 0xFFFFFF);
        label->x = 110;
        label->y = 96;
        tile->addChild(label);
        tile->getChildByName("select")->visible = row.id == equipped;
        if (row.id == equipped) equippedIndex = index;
        tile->tmpObj = std::string(row.id);
        // The handler needs its own copy of the id, as it runs long after this loop has ended.
        std::string id(row.id);
        bindButton(
            tile, [this, id] { SelectChar(id); }, PressedLook::None);
        // Only characters that have a tile are counted, so the index is a position among the tiles
        // and not in the data.
        ++index;
    }
    renewTileBacks();
    if (MoviePtr tile = childMovie(selector, equipped)) {
        selector->y -= tile->getBounds(tile.get()).height * float(equippedIndex);
        if (selector->y < kSuitTop) selector->y = kSuitTop;
    }
    suitList_.attach(selector);
    MoviePtr small = childMovie(suit, "small_icon");
    small->goTo(equipped).stop();
    bindButton(
        small,
        [this] {
            Game::playSound("click");
            on_small_icon();
        },
        PressedLook::Glow);
    childMovie(suit, "big_chars")->goTo(equipped).playChildrenOnly();
    if (const CharacterRow* row = Game::_data->ReturnCharById(equipped)) showDetail(*row);
    MoviePtr bt1 = childMovie(suit, "bt1"), bt2 = childMovie(suit, "bt2");
    for (auto& b : {bt1, bt2}) {
        b->goTo(0).stop();
        b->visible = false;
    }
    auto select = fitText(180, 48, Game::GetString("_select"), Game::_font, 34, 0xFFFFFF);
    select->x = -90;
    select->y = -26;
    bt1->addChild(select);
    auto price = fitText(120, 48, "", "rustler", 38, 0xFFFFFF);
    // The name is how SelectChar() finds this field again to write the price of the character on
    // view.
    price->name = "price_txt";
    price->x = -40;
    price->y = -26;
    bt2->addChild(price);
    bindButton(bt1, [this] {
        Game::playSound("click");
        on_bt1();
    });
    bindButton(bt2, [this] {
        Game::playSound("click");
        on_bt2();
    });
}

void Shop::showDetail(const CharacterRow& row) {
    detailText(*suit, "selected_nameTxt", 560, 185, 360, 44, 36)
        ->setText(Game::GetString(std::string(row.nameTxt)));
    detailText(*suit, "selected_hpTxt", 600, 240, 320, 40, 30)->setText(std::to_string(row.hp));
    detailText(*suit, "selected_killsTxt", 600, 290, 320, 40, 30)->setText(std::to_string(row.kills));
    detailText(*suit, "selected_txt", 560, 340, 360, 100, 24)->setText(Game::GetString(std::string(row.txt)));
    auto abil = detailText(*suit, "selected_nameTxt_abil", 560, 450, 360, 40, 24);
    // The ability text's key is the name's key plus "_abil", and its gun placeholder is filled
    // with the weapon's translated name.
    abil->setText(fillPlaceholder(Game::GetString(std::string(row.nameTxt) + "_abil"), Placeholder::gun,
                                  Game::GetString("_" + std::string(weaponKey(row.abilityWeapon)))));
    // A fade started by on_small_icon() may still be running for the previous character; it would
    // go on changing the alpha that is set next.
    tweens().killTweensOf(abil.get());
    abil->alpha = 0;
}

void Shop::SelectChar(const std::string& id) {
    // An unknown id leaves the view, the buttons and the remembered ids as they were.
    const CharacterRow* row = Game::_data->ReturnCharById(id);
    if (!row) return;
    MoviePtr bt1 = childMovie(suit, "bt1"), bt2 = childMovie(suit, "bt2");
    auto done = suit->getChildByName("done");
    // Three states, tested in this order: equipped shows the "done" mark, bought shows the select
    // button, unbought shows the price button. The last two store the id that on_bt1() or on_bt2()
    // will act on, since the buttons themselves carry none.
    if (id == Game::_data->heroObject.selectedChar) {
        done->visible = true;
        bt1->visible = bt2->visible = false;
    } else if (row->bought) {
        done->visible = false;
        bt1->visible = true;
        bt1Id_ = id;
        bt2->visible = false;
    } else {
        done->visible = bt1->visible = false;
        bt2->visible = true;
        // The icon's frame follows the currency: 2 for rings, 1 for gems, 0 for gold.
        childMovie(bt2, "icon")
            ->goTo(row->cost.w == Currency::Ring ? 2 : (row->cost.w == Currency::Gem ? 1 : 0))
            .stop();
        if (auto price = std::dynamic_pointer_cast<TextField>(bt2->getChildByName("price_txt")))
            price->setText(std::to_string(row->cost.p));
        bt2Id_ = id;
    }
    MoviePtr selector = childMovie(suit, "selector");
    // Every tile is written, so the mark leaves the old character in the same pass that sets it on
    // the new one.
    for (const CharacterRow& r : Game::_data->characters)
        if (MoviePtr tile = childMovie(selector, std::string(r.id)))
            tile->getChildByName("select")->visible = r.id == id;
    childMovie(suit, "small_icon")->goTo(id).stop();
    childMovie(suit, "big_chars")->goTo(id).playChildrenOnly();
    showDetail(*row);
}

void Shop::on_small_icon() {
    auto abil = detailText(*suit, "selected_nameTxt_abil", 560, 450, 360, 40, 24);
    // A second tap restarts the sequence: the line stands at full alpha for 2 seconds and fades
    // over the next 2. Tapped again after 3 seconds, it is gone at 7 instead of 4.
    tweens().killTweensOf(abil.get());
    abil->alpha = 1;
    tweens().to(abil, 2, TweenVars{.to = {{TweenProp::Alpha, 0}}, .delay = 2});
}

void Shop::on_bt1() {
    if (bt1Id_.empty()) return;
    // Set first, because both renewTileBacks() and SelectChar() read it. SelectChar() then finds
    // the character equipped and swaps the select button for the "done" mark.
    Game::_data->heroObject.selectedChar = bt1Id_;
    renewTileBacks();
    Game::playSound("click");
    SelectChar(bt1Id_);
}

// Buys the character last shown with a price and equips it at once, or explains which currency is
// short.
void Shop::on_bt2() {
    const std::string id = bt2Id_;
    CharacterRow* row = Game::_data->ReturnCharById(id);
    // A character already owned is never charged again, and an empty or unknown id ends here too.
    if (!row || row->bought) return;
    HeroObject& hero = Game::_data->heroObject;
    // An exact balance is enough: 80 against a price of 80 leaves 0. The comparison comes before
    // the subtraction, so the balance cannot go below zero here.
    if (hero.balance(row->cost.w) >= row->cost.p) {
        hero.balance(row->cost.w) -= row->cost.p;
        row->bought = true;
        // With `bought` set, this takes the bought branch and stores the id in bt1Id_, which
        // on_bt1() below needs to equip the new character. Swapping the two calls would equip an
        // older choice or none.
        SelectChar(id);
        RenewWeapomDataButtons();
        on_bt1();
        Game::playSound("yha");
        Game::inst->trackEvent("Shop", "unlock", id);
        countCharacterBought(hero, id);
    } else if (row->cost.w == Currency::Ring) {
        // The popup for rings gets no callback, whereas the ones for gold and gems lead to the
        // packs tab.
        addChild(std::make_shared<Popup>("error", nullptr, Game::GetString("_noRings"), false));
    } else {
        const bool gold = row->cost.w == Currency::Gold;
        addChild(std::make_shared<Popup>(
            gold ? "gold" : "gem", [this] { OpenShopPacks(); },
            Game::GetString(gold ? "_noGold" : "_noGems")));
    }
}

void Shop::OpenShopPacks() { SwapShop("packs"); }

void Shop::prepareVideoOffer() {
    // Read once for both labels; rewardComplete() works the amount out anew when it pays.
    const int coins = videoCoinReward(*Game::_data);
    MoviePtr tile = childMovie(shop, "packs/Ads");
    childMovie(tile, "bt_cn1")->goTo(0).stop();
    tile->touchGroup = true;
    auto put = [](const MoviePtr& parent, const std::string& text, float x, float y, float w, float h,
                  float size) {
        auto t = fitText(w, h, text, "rustler", size, 0xFFFFFF);
        t->x = x;
        t->y = y;
        parent->addChild(t);
    };
    put(tile, "COINS", -150, -130, 300, 44, 40);
    put(tile, "WATCH ADS\nAND GET", -150, -76, 300, 64, 26);
    put(childMovie(tile, "bt_cn1"), "+         " + std::to_string(coins), -110, -22, 220, 44, 36);
    // The plate shows its pressed frame, the tile is the one target.
    auto pressed = std::make_shared<std::weak_ptr<DisplayObject>>();
    // The listener belongs to the tile, so a strong pointer inside it would keep the tile alive
    // for good.
    std::weak_ptr<Movie> weak = tile;
    // A hand-made button: press and release arrive as separate calls, and the shared `pressed`
    // pointer carries the touched object from one to the other.
    tile->addEventListener(EventType::Touch, [this, weak, pressed](Event& e) {
        auto self = weak.lock();
        if (!self) return;
        auto& te = static_cast<TouchEvent&>(e);
        if (const Touch* t = te.getTouch(*self, TouchPhase::Began)) {
            *pressed = t->target;
            childMovie(self, "bt_cn1")->goTo(1).stop();
        } else if (const Touch* t = te.getTouch(*self, TouchPhase::Ended)) {
            childMovie(self, "bt_cn1")->goTo(0).stop();
            // Taken out before the reset, so the next press starts without a remembered target.
            auto was = pressed->lock();
            pressed->reset();
            Stage* stage = self->stage();
            // Counts as a tap only if the finger lifts over the same object it went down on.
            // Sliding off cancels it, as does a tile that has left the stage or a target that no
            // longer exists.
            if (!stage || !was || stage->objectAt(t->global) != was.get()) return;
            Game::playSound("click");
            on_Ads();
        }
    });

    MoviePtr floating = childMovie(shop, "ads_bt");
    // Hidden until SwapShop() decides, which shows it on the weapon and suit tabs only.
    floating->visible = false;
    floating->goTo(0).playChildrenOnly();
    if (MoviePtr coin = childMovie(floating, "coin")) coin->goTo(0).stop();
    floating->touchGroup = true;
    put(floating, "+" + std::to_string(coins), -60, 18, 120, 40, 34);
    const Main& main = *Main::inst;
    // The button shrinks when movedY is positive or when both offsets are zero. With movedY 0 and
    // mX 50 it keeps its full size.
    if (main.movedY > 0 || (main.movedY == 0 && main.mX == 0)) {
        floating->scaleX = floating->scaleY = 0.6f;
        floating->x -= 18;
        floating->y += 35;
    }
    // From here on SwapShop() and on_Ads() find the button as the shop movie's direct child "Ads";
    // the tile of the same name is reached through "packs/Ads".
    floating->name = "Ads";
    bindButton(floating, [this] {
        Game::playSound("click");
        on_Ads();
    });
}

void Shop::on_Ads() {
    // Only asks for the video. No coins are added here; they come through the continuations
    // registered in the constructor, which call rewardComplete().
    Game::inst->doAds("showPendingRewardedVideo");
    if (auto floating = childMovie(shop, "Ads")) floating->goTo(0).playChildrenOnly();
}

void Shop::rewardComplete(const std::string& gameWindow) {
    const int coins = videoCoinReward(*Game::_data);
    // During a run its own coin counter adds the amount and writes the balance, so adding to the
    // gold here as well would pay twice. Outside a run the capped addition goes straight to the
    // balance.
    if (gameWindow == "game")
        Game::inst->screens().runContinuation(kRunAddVideoCoins);
    else
        addCapped(Game::_data->heroObject.gold, coins);
    // Runs after either payment, so the tiles are judged against the new balance, and saves by its
    // default argument.
    RenewWeapomDataButtons();
}

}  // namespace bw
