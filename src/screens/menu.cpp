/*
 * Builds the saloon when it is added to the stage, sends its doors to the other screens and holds
 * the steps that follow a payout. Once the player's first-visit ammunition is settled, IniMenu
 * lays out the room and decides what the visit opens with: a tutorial, the daily reward, the news
 * or the rating prompt. Its local idleBarman turns false once a tutorial has claimed the barman.
 * The top panel is added last, so that it lies over the room.
 */
#include "screens/menu.h"

#include <algorithm>

#include "data/boss_progress.h"
#include "engine/tweener.h"
#include "screens/main_panel.h"
#include "screens/screen_kit.h"
#include "shell/button.h"
#include "shell/game.h"
#include "shell/main.h"

namespace bw {

namespace {
// Rounds carried into runs once the tutorial run is over.
constexpr int kFirstRevolverRounds = 25;
constexpr int kFirstShotgunRounds = 20;
// Runs played before a plain visit asks for the store's rating prompt.
constexpr int kRatingAfterRuns = 7;
}  // namespace

Menu::Menu() {
    name = "menu";
    // The steps that schedule calls need the screen's own pointer, which exists once it is added.
    addEventListener(EventType::AddedToStage, [this](Event&) {
        // The event can come again if the screen is added anew; built_ keeps the room from being
        // built twice.
        if (!built_) build();
    });
}

// Needs a Menu already owned by a shared_ptr: shared_from_this throws when called from the
// constructor.
std::weak_ptr<Menu> Menu::weakSelf() { return std::static_pointer_cast<Menu>(shared_from_this()); }

void Menu::build() {
    built_ = true;
    Data& data = *Game::_data;
    countPlay = data.countPlay;
    // The flag is set and saved together with the rounds, so this overwrites the player's
    // ammunition once and not on later visits.
    if (!data.tutorial.first) {
        data.tutorial.first = true;
        HeroObject& hero = data.heroObject;
        hero.weapon(Weapon::Revolver).bullet = kFirstRevolverRounds;
        hero.weapon(Weapon::Shootgun).bullet = kFirstShotgunRounds;
        for (Weapon w : {Weapon::Machingun, Weapon::Bazooka, Weapon::Chickengun}) hero.weapon(w).bullet = 0;
        Game::inst->writeSO();
    }
    IniMenu();
    Game::inst->showLoading(1);
    mainpanel = std::make_shared<MainPanel>();
    addChild(mainpanel);
    // The news window opened while the saloon was built veils the top panel too: it goes above it.
    if (auto news = getChildByName("news_window")) addChild(news);
    Game::playSound("menu");
}

void Menu::bindDoor(const MoviePtr& door, void (Menu::*handler)()) {
    bindButton(
        door, [this, handler] { (this->*handler)(); }, PressedLook::Glow);
}

void Menu::IniMenu() {
    Data& data = *Game::_data;
    const Tutorial& tut = data.tutorial;
    menu = Game::_menumovieCreator->createMovie("saloon_mc");
    menu->x = float(Main::inst->mX);
    menu->y = float(Main::inst->movedY / 2);
    addChild(menu);

    bindDoor(childMovie(menu, "play"), &Menu::on_play);
    bindDoor(childMovie(menu, "shop"), &Menu::on_shop);
    bindDoor(childMovie(menu, "minigame"), &Menu::on_minigame);
    bindDoor(childMovie(menu, "achiv"), &Menu::on_achiv);
    holdFrame(*childMovie(menu, "shop"), 0);
    // Comes after the door is set to frame 0, since it may raise it to frame 1.
    CheckShop();
    holdFrame(*man(), 0);
    if (MoviePtr h = head()) holdFrame(*h, 0);
    holdFrame(*childMovie(menu, "achiv"), 0);
    childMovie(menu, "achiv/new")->visible = false;
    menu->getChildByName("table")->touchable = false;

    auto self = weakSelf();
    bool idleBarman = true;
    // The tutorial checks are not exclusive: with both the first and the shop step open after a
    // run, the shop step is due at 0.5 s and the first at 1 s.
    if (!tut.mm) {
        idleBarman = false;
        tweens().delayedCall(
            1, [this] { ShowTutorial(); }, self);
    }
    if (!tut.shop) {
        menu->getChildByName("shop")->visible = false;
        if (!tut.mini) menu->getChildByName("minigame")->visible = false;
        if (countPlay >= 1) {
            idleBarman = false;
            tweens().delayedCall(
                0.5, [this] { ShowTutorialShop(); }, self);
        }
    }
    if (!tut.mini) {
        menu->getChildByName("minigame")->visible = false;
        // Waits for the shop step as well: after two runs without it, the shop tutorial is
        // scheduled and this one stays for a later visit.
        if (countPlay >= 2 && tut.shop) {
            idleBarman = false;
            tweens().delayedCall(
                0.5, [this] { ShowTutorialMinigame(); }, self);
        }
    }
    // CheckAchiv stands first because it also lights the trophy badge; behind the other conditions
    // it would be skipped once the tutorial has been seen.
    if (CheckAchiv() && !tut.mmachiv && idleBarman) {
        idleBarman = false;
        tweens().delayedCall(
            0.5, [this] { ShowTutorialAchiv(); }, self);
    }

    MoviePtr reward = childMovie(menu, "reward");
    reward->stop();
    reward->visible = false;
    MoviePtr calendar = childMovie(menu, "calendar");
    calendar->goTo(0).playChildrenOnly();
    bindButton(calendar, [this] { askTime(false); });
    MoviePtr task = childMovie(menu, "task");
    task->playChildrenOnly();
    task->visible = false;

    // checkForBonus stands first for its side effects: a due reward is put out even when a
    // tutorial has the barman.
    if (!checkForBonus() && idleBarman) {
        const bool rate = countPlay >= kRatingAfterRuns;
        const CharacterRow* ringChar = data.ReturnCharById(kRingCharacter);
        // The news opens if it has not been seen, or if the rings have reached the cap while the
        // ring character is still unbought.
        if (!tut.feb2019hero || (data.heroObject.ring == data.ringCap() && ringChar && !ringChar->bought)) {
            // The store's rating prompt lies over everything: it waits until the news is closed.
            rateAfterNews = rate;
            showNewsWindow();
        } else if (rate) {
            Game::inst->doAds("showRate");
        }
        // A draw of 0.95 gives floor(9.5) + 10 = 19 seconds, a draw of 0 gives 10.
        scheduleBarman(std::floor(randomDraw() * 10) + 10);
    }
    checkForTask();
}

// The panel and the room are disposed of before the base class. Resetting the pointers makes a
// second call skip them.
void Menu::dispose() {
    if (mainpanel) {
        mainpanel->removeFromParent();
        mainpanel->dispose();
        mainpanel.reset();
    }
    if (menu) {
        menu->removeFromParent();
        menu->dispose();
        menu.reset();
    }
    Container::dispose();
}

void Menu::on_play() {
    // A waiting reward comes before the boss cards, and both before a run, so the door may take
    // several taps to lead into the game.
    if (showingReward) {
        showAdditionalRewardWindow();
    } else if (!cardPositions(*Game::_data).empty()) {
        showArtifactWindow();
    } else {
        Game::inst->SwitchWindow("menu", "game", -1);
    }
}

void Menu::on_shop() { Game::inst->SwitchWindow("menu", "shop"); }
void Menu::on_minigame() { Game::inst->SwitchWindow("menu", "minigame"); }
void Menu::on_achiv() { Game::inst->SwitchWindow("menu", "aciv"); }

// Raises the badge but does not lower it; IniMenu's frame 0 is the resting state.
void Menu::CheckShop() {
    if (Game::_data->weaponOfferAffordable()) holdFrame(*childMovie(menu, "shop"), 1);
}

bool Menu::CheckAchiv() {
    if (!Game::_data->trophyRewardWaiting()) return false;
    holdFrame(*childMovie(menu, "achiv"), 1);
    childMovie(menu, "achiv/new")->visible = true;
    return true;
}

// Expects the balance to be changed already: it shows, saves and tests what the record holds now.
void Menu::afterPayout() {
    if (MainPanel::inst) MainPanel::inst->RenewDistAndText();
    Game::inst->writeSO();
    CheckShop();
}

// Takes a point on this screen and floats the amount above it: (300, 200) puts the text at (250,
// 80). It shrinks, fades and then removes itself. Any colour but "yellow" gets the purple font.
void Menu::AddScoresText(float x, float y, int amount, const std::string& colour) {
    auto text = fitText(60, 50, "+" + std::to_string(amount),
                        colour == "yellow" ? "yellow_font_1" : "purple_font_1", 40, 0xFFFFFF);
    text->setWrap(false);
    text->name = "amountTxt";
    text->x = x - 50;
    text->y = y - 120;
    text->scaleX = text->scaleY = 1.2f;
    addChild(text);
    std::weak_ptr<DisplayObject> weak = text;
    tweens().to(text, 0.4,
                TweenVars{.to = {{TweenProp::Scale, 0.5f}, {TweenProp::Alpha, 0}},
                          .ease = Ease::BackIn,
                          .onComplete = [weak] {
                              if (auto t = weak.lock()) t->removeFromParent();
                          }});
}

}  // namespace bw
