/*
 * Builds the shop, switches its tabs and closes it when it lies over a run. The constructor
 * publishes the object as `inst`, lets InitShop() build the movie and prepare every tab, then puts
 * the top panel above it. SwapShop() is the single place that changes the visible tab, driven by
 * one table. Rewards arrive later through continuations that look up `inst`, so they reach
 * whichever shop is current.
 */
#include "screens/shop.h"

#include "engine/image.h"
#include "screens/main_panel.h"
#include "screens/screen_kit.h"
#include "shell/button.h"
#include "shell/game.h"
#include "shell/main.h"

namespace bw {

namespace {
// One tab: the name callers pass, the child of the shop movie it shows, the frames of the three
// tab buttons and whether the floating video button is visible. In the table the open tab's own
// button has frame 0 and the other two have frame 1.
struct TabRow {
    const char* status;
    const char* shown;
    int guns, packs, suit;
    bool ads;
};
constexpr TabRow kTabs[] = {
    {"weapon", "weapons", 0, 1, 1, true},
    {"packs", "packs", 1, 0, 1, false},
    {"suit", "suit", 1, 1, 0, true},
};
}  // namespace

Shop* Shop::inst = nullptr;

Shop::Shop(const std::string& status)
    : weaponList_(
          165, 640, [this] { return globalTik; }, tweens()),
      suitList_(
          247, 710, [this] { return globalTik; }, tweens()) {
    inst = this;
    name = "shop";
    Game::inst->showLoading(1);
    InitShop(status);
    mainpanel_ = std::make_shared<MainPanel>(Game::window != "game");
    addChild(mainpanel_);
    // Laid over a run, by a caller that cannot reach this class: only the video coin offer is open.
    if (Game::window == "game") SwapShop("packs");
    // The frame counter that both lists read through the lambdas given to them above.
    addEventListener(EventType::EnterFrame, [this](Event&) { ++globalTik; });
    // A rewarded video ends after this call returns; the newest shop takes it, if it still exists.
    Screens& screens = Game::inst->screens();
    screens.onContinuation("ShopReward", [] {
        if (Shop::inst) Shop::inst->rewardComplete("shop");
    });
    screens.onContinuation("ShopRewardInGame", [] {
        if (Shop::inst) Shop::inst->rewardComplete("game");
    });
}

Shop::~Shop() {
    // A newer shop may have been built before this one is destroyed, and its pointer must survive.
    if (inst == this) inst = nullptr;
}

void Shop::dispose() {
    // The lists let go of the movies they drag before the container disposes of its children.
    weaponList_.detach();
    suitList_.detach();
    Container::dispose();
}

void Shop::InitShop(const std::string& status) {
    auto bg = std::make_shared<Image>(Game::assets().getTexture("menu_bg"));
    // A picture larger than the stage gets a negative offset and overlaps both edges equally: 1200
    // wide on a 960 stage gives -120.
    bg->x = (float(Game::GAME_WIDTH) - bg->width()) / 2;
    bg->y = (float(Game::GAME_HEIGHT) - bg->height()) / 2;
    bg->touchable = false;
    addChild(bg);
    shop = Game::_menumovieCreator->createMovie("shop_mc");
    shop->x = float(Main::inst->mX);
    addChild(shop);
    weapons = childMovie(shop, "weapons");
    suit = childMovie(shop, "suit");

    for (const TabRow& tab : kTabs) {
        // The "weapon" tab's button is called "guns_tab"; the other two are named after their
        // status.
        MoviePtr button =
            childMovie(shop, std::string(tab.status == std::string("weapon") ? "guns" : tab.status) + "_tab");
        std::string target = tab.status;
        bindButton(
            button,
            [this, target] {
                Game::playSound("click");
                // A tap on the open tab clicks but does not switch again.
                if (window_ != target) SwapShop(target);
            },
            PressedLook::Glow);
    }
    prepareWeaponTiles();
    prepareCharacters();
    prepareVideoOffer();
    MoviePtr close = childMovie(shop, "close_bt");
    if (Game::window == "game") {
        close->goTo(0).stop();
        bindButton(close, [this] {
            Game::playSound("click");
            on_close_bt();
        });
        childMovie(shop, "guns_tab")->visible = false;
        childMovie(shop, "suit_tab")->visible = false;
    } else {
        close->visible = false;
    }
    weaponList_.attach(weapons);
    // Has to follow prepareVideoOffer(), which gives the floating button the name "Ads" that
    // SwapShop() looks up.
    SwapShop(status);
    IniWeaponButtonText();
    // Nothing has been bought yet, so the tiles are filled without saving.
    RenewWeapomDataButtons(false);
}

void Shop::SwapShop(const std::string& status) {
    Game::playSound("btn_click_tab");
    for (const TabRow& tab : kTabs) {
        // A status outside the table changes nothing, though the tab sound has already played.
        if (status != tab.status) continue;
        window_ = tab.status;
        for (const char* part : {"weapons", "packs", "suit"})
            shop->getChildByName(part)->visible = std::string(part) == tab.shown;
        childMovie(shop, "guns_tab")->goTo(tab.guns).stop();
        childMovie(shop, "packs_tab")->goTo(tab.packs).stop();
        childMovie(shop, "suit_tab")->goTo(tab.suit).stop();
        if (auto ads = shop->getChildByName("Ads")) ads->visible = tab.ads;
        if (window_ == "weapon")
            weaponList_.attach(weapons);
        else
            weaponList_.detach();
    }
}

void Shop::on_close_bt() {
    Game::inst->shopIngameOnScreen = false;
    Screens& screens = Game::inst->screens();
    // The slot may hold another shop by now, so it is emptied only when it holds this one.
    if (screens.slot("shop").get() == this) screens.setSlot("shop", nullptr);
    screens.runContinuation(kRenewRunData);
    // Keeps the object alive through dispose() once the parent has dropped its reference.
    auto keep = shared_from_this();
    removeFromParent();
    dispose();
}

}  // namespace bw
