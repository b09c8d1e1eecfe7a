/*
 * Builds the top bar to suit the screen that is current at construction and keeps its counters in
 * step with the player's record. The remembered window name picks the corner buttons and decides
 * where a tap on a currency icon leads. The constructor ends with RenewDistAndText, which fills
 * the counters and places them; Menu calls it again through `inst` after a payout.
 */
#include "screens/main_panel.h"

#include <string>

#include "screens/options.h"
#include "screens/screen_kit.h"
#include "screens/shop.h"
#include "shell/button.h"
#include "shell/game.h"

namespace bw {

namespace {
constexpr float kCounterScale = 0.8f;

// Starts empty, as RenewDistAndText supplies the number. Wrapping is off so that a long number
// stays on one line.
std::shared_ptr<TextField> counterText() {
    auto t = fitText(110, 50, "", "white_font_4", 38, 0xFFFFFF, platform::HAlign::Left);
    t->setWrap(false);
    return t;
}

// Measured in the movie's own space, so the scale of the counter group does not enter into it.
float widthOf(const MoviePtr& m) { return m->getBounds(m.get()).width; }

// A missing character row counts as not bought, which keeps the ring counter on show.
bool ringCharacterBought() {
    const CharacterRow* row = Game::_data->ReturnCharById(kRingCharacter);
    return row && row->bought;
}
}  // namespace

MainPanel* MainPanel::inst = nullptr;

MainPanel::MainPanel(bool showBtns) : window_(Game::window) {
    inst = this;
    name = "mainpanel";
    const float right = float(Game::GAME_WIDTH - 100);
    const bool inRun = window_ == "game";
    back_ = button("back_to_saloon_mc", "back_to_saloon_mc", 6, 10);
    title_ = button("main_menu_mc", "main_menu_mc", 6, 10);
    // Both buttons share one corner; their conditions name different windows, so at most one is
    // visible.
    back_->visible = showBtns && (window_ == "shop" || window_ == "aciv");
    title_->visible = showBtns && window_ == "menu";
    bindButton(back_, [] {
        // Read at the tap, not at construction, and copied so that the name passed on stays the
        // same whatever the switch does to Game::window.
        const std::string from = Game::window;
        Game::inst->SwitchWindow(from, "menu");
    });
    bindButton(title_, [] { Game::inst->SwitchWindow("menu", "cover"); });
    if (window_ == "menu") {
        record_ = button("statistic_bt_record", "record_bt", right - 100, 10);
        bindButton(record_, [] { Game::inst->showLeaderboard("game"); });
    } else if (window_ == "aciv") {
        achiv_ = button("achiv_bt_record", "achiv_bt", right - 100, 10);
        bindButton(achiv_, [] { Game::inst->showAchivements(); });
    }
    options_ = button("menu_bt_mc", "menu_bt_mc", right, 10);
    options_->visible = showBtns && !inRun;
    bindButton(options_, [this] { on_options(); });

    centrSp_ = std::make_shared<Container>();
    centrSp_->name = "centrSp";
    centrSp_->scaleX = centrSp_->scaleY = kCounterScale;
    addChild(centrSp_);
    auto icon = [this](const char* symbol, const char* displayName) {
        MoviePtr m = Game::_menumovieCreator->createMovie(symbol);
        m->name = displayName;
        centrSp_->addChild(m);
        return m;
    };
    addGold_ = icon("shop_coin_mc", "addGold");
    goldTxt_ = counterText();
    centrSp_->addChild(goldTxt_);
    addGem_ = icon("shop_gem_mc", "addGem");
    gemTxt_ = counterText();
    centrSp_->addChild(gemTxt_);
    addRing_ = icon("shop_ring_mc", "addRing");
    ringTxt_ = counterText();
    centrSp_->addChild(ringTxt_);
    goldTxt_->name = "goldTxt";
    gemTxt_->name = "gemTxt";
    ringTxt_->name = "ringTxt";
    bindButton(
        addGold_, [this] { on_currency(); }, PressedLook::Glow);
    bindButton(
        addGem_, [this] { on_currency(); }, PressedLook::Glow);
    bindButton(
        addRing_, [] { Game::inst->tryShowNewsWindow(); }, PressedLook::Glow);
    RenewDistAndText();
}

MainPanel::~MainPanel() {
    // A newer panel may have taken over `inst` before this one dies; clearing it unconditionally
    // would lose that panel.
    if (inst == this) inst = nullptr;
}

MoviePtr MainPanel::button(const std::string& symbol, const std::string& displayName, float x, float y) {
    MoviePtr m = Game::_menumovieCreator->createMovie(symbol);
    m->name = displayName;
    m->x = x;
    m->y = y;
    m->goTo(0).stop();
    addChild(m);
    return m;
}

// From the saloon or the gallery the shop is opened first and then turned to its packs; within the
// shop just the page changes. During a run a tap does nothing. Shop::inst is checked because it
// may be null.
void MainPanel::on_currency() {
    if (window_ == "menu" || window_ == "aciv") {
        Game::inst->SwitchWindow(window_, "shop");
        if (Shop::inst) Shop::inst->SwapShop("packs");
    } else if (window_ == "shop") {
        if (Shop::inst) Shop::inst->SwapShop("packs");
    }
}

void MainPanel::on_options() { addChild(std::make_shared<Options>()); }

void MainPanel::RenewDistAndText() {
    const HeroObject& hero = Game::_data->heroObject;
    goldTxt_->setText(std::to_string(hero.gold));
    gemTxt_->setText(std::to_string(hero.gem));
    ringTxt_->setText(std::to_string(hero.ring) + "/" + std::to_string(Game::_data->ringCap()));
    // Each character of a counter widens the row by 18 units.
    auto chars = [](const std::shared_ptr<TextField>& t) { return int(t->text().size()); };
    // tx is the running left edge in the group's units. If the coin is 100 wide, its text starts
    // at 65; with "250" the gem icon follows at 65 + 54 + 70 = 189.
    int tx = 0;
    addGold_->x = 0;
    tx = int(widthOf(addGold_) - 35);
    goldTxt_->x = float(tx);
    tx += 18 * chars(goldTxt_) + 70;
    addGem_->x = float(tx);
    tx += int(widthOf(addGem_) - 35);
    gemTxt_->x = float(tx);
    tx += 18 * chars(gemTxt_);
    const bool ring = !ringCharacterBought();
    addRing_->visible = ringTxt_->visible = ring;
    // The gap of 70 after the gems is added only if the ring counter follows, so a hidden counter
    // takes no room in the row.
    if (ring) {
        tx += 70;
        addRing_->x = float(tx);
        tx += int(widthOf(addRing_) - 43);
        ringTxt_->x = float(tx);
        tx += 18 * chars(ringTxt_) + 70;
    }
    for (auto& m : {addGold_, addGem_, addRing_}) m->y = 42;
    for (auto& t : {goldTxt_, gemTxt_, ringTxt_}) t->y = 33;
    // The longer the row, the further left it starts: tx = 400 puts its left edge 140 points left
    // of the middle.
    centrSp_->x = float(Game::GAME_WIDTH / 2.0 - 0.35 * tx);
    centrSp_->y = 7;
}

}  // namespace bw
