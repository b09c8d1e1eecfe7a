// The daily reward in the saloon: the object on the counter while a reward waits, and its window,
// which takes the reward whichever of its two buttons closes it.
#include <array>

#include "data/capped_count.h"
#include "screens/menu.h"
#include "screens/screen_kit.h"
#include "shell/button.h"
#include "shell/game.h"

namespace bw {

namespace {
// The index is the chain step, not the number in the name: step 2 lights "day_4".
constexpr std::array<const char*, kBonusChainSteps> kDayMarkers = {"day_1", "day_2", "day_4", "day_5"};
constexpr float kTagTurn = -0.37f;
}  // namespace

// Shows the waiting reward and returns true, or returns false with nothing changed when none is
// due. On true, IniMenu skips the news window and the rating prompt, so a visit opens with one of
// them at most.
bool Menu::checkForBonus() {
    std::optional<DailyRewardRow> row = dueDailyReward(Game::_data->tutorial, wallNowMs());
    if (!row) return false;
    MoviePtr reward = childMovie(menu, "reward");
    reward->visible = true;
    holdFrame(*reward, row->c);
    for (int i = 0; i < kBonusChainSteps; ++i) {
        MoviePtr marker = childMovie(reward, std::string("Layer_10/") + kDayMarkers[std::size_t(i)]);
        if (marker) marker->goTo(i == row->c ? 1 : 0).stop();
    }
    // The step counts from 0 and the text keys from 1: step 0 asks for "_day1".
    auto day = fitText(60, 36, Game::GetString("_day" + std::to_string(row->c + 1)), Game::_font, 25);
    day->name = "dayTxt";
    day->x = 185;
    day->y = 1;
    day->setRotation(kTagTurn);
    replaceText(*reward, day);
    rewObj = row;
    bindButton(
        reward, [this] { on_reward(); }, PressedLook::Glow);
    showingReward = true;
    // By the time this turn starts showingReward is set, which forces a talk in KillZombie and
    // makes MakeBarmanDialog speak the reward text instead of a random line.
    scheduleBarman(1);
    return true;
}

void Menu::on_reward() {
    if (showingReward) showAdditionalRewardWindow();
}

void Menu::showAdditionalRewardWindow() {
    // The name lookup keeps a second tap from stacking another window over the open one.
    if (!rewObj || getChildByName("newReward_window")) return;
    ModalWindow w = makeModalWindow("newReward_window", "reward _window_mc");
    addChild(w.root);
    const int today = rewObj->c;
    // Shared by both buttons. It holds the window weakly because the buttons that keep this
    // handler are inside that window, and an owning pointer would close a cycle.
    auto take = [this, root = std::weak_ptr<Container>(w.root)] {
        if (auto r = root.lock()) r->removeFromParent();
        getTheReward();
    };
    MoviePtr bt = childMovie(w.movie, "bt");
    MoviePtr close = childMovie(w.movie, "close_bt");
    for (auto& b : {bt, close}) {
        b->goTo(0).stop();
        bindButton(b, take);
    }
    auto label = fitText(180, 50, Game::GetString("_take"), Game::_font, 34, 0xFFFFFF);
    label->x = -90;
    label->y = -28;
    bt->addChild(label);
    auto title = fitText(420, 50, Game::GetString("_dailyReward"), Game::_font, 40);
    title->x = -210;
    title->y = -198;
    w.movie->addChild(title);
    for (int i = 1; i <= kBonusChainSteps; ++i) {
        MoviePtr panel = childMovie(w.movie, "day" + std::to_string(i));
        if (!panel) continue;
        const DailyRewardRow& row = kDailyRewards[std::size_t(i - 1)];
        // Panels count from 1, today from 0. With today = 2, panel 3 gets frame 1, panels 1 and 2
        // get frame 2 and later ones frame 0.
        const bool isToday = i == today + 1;
        holdFrame(*panel, isToday ? 1 : (i <= today ? 2 : 0));
        auto caption = fitText(120, 30, Game::GetString(isToday ? "_today" : "_day" + std::to_string(i)),
                               Game::_font, 25);
        caption->x = -60;
        caption->y = -85;
        panel->addChild(caption);
        const char* font = !isToday ? "white_font_1" : (i == 1 ? "yellow_font_1" : "purple_font_1");
        auto amount = fitText(120, 40, "+" + std::to_string(row.p), font, 30, 0xFFFFFF);
        amount->x = -60;
        amount->y = 45;
        panel->addChild(amount);
        // The resting place is read before the panel is raised by 50, so the tween can bring it
        // back there.
        const float x = panel->x, y = panel->y;
        panel->y = y - 50;
        panel->scaleX = panel->scaleY = 1.3f;
        panel->alpha = 0;
        tweens().to(
            panel, 0.25,
            TweenVars{
                .to = {{TweenProp::X, x}, {TweenProp::Y, y}, {TweenProp::Scale, 1}, {TweenProp::Alpha, 1}},
                .ease = Ease::BackOut,
                .delay = 0.15 * i});
        tweens().delayedCall(
            0.15 * i, [] { Game::playSound("throw_bottle"); }, w.root);
    }
}

void Menu::getTheReward() {
    // showingReward is cleared below, so a second call pays nothing.
    if (!rewObj || !showingReward) return;
    const DailyRewardRow row = *rewObj;
    Game::playSound("slide");
    Game::playSound("shop_buy");
    Data& data = *Game::_data;
    // The mark and the new balance are both in place before afterPayout saves, so one save carries
    // both.
    markDailyRewardTaken(data.tutorial, row, wallNowMs());
    showingReward = false;
    addCapped(data.heroObject.balance(row.w), row.p);
    MoviePtr reward = childMovie(menu, "reward");
    reward->removeEventListeners(EventType::Touch);
    tweens().to(reward, 0.3,
                TweenVars{.to = {{TweenProp::Scale, 0.25f}, {TweenProp::Alpha, 0}}, .ease = Ease::BackIn});
    std::weak_ptr<DisplayObject> weakReward = reward;
    tweens().delayedCall(
        0.6,
        [weakReward] {
            if (auto r = weakReward.lock()) r->visible = false;
        },
        weakSelf());
    // AddScoresText adds its text to this screen, while the reward's position is relative to the
    // saloon movie, hence the added offset.
    const float x = menu->x + reward->x, y = menu->y + reward->y;
    const bool coins = row.w == Currency::Gold;
    tweens().delayedCall(
        0.2, [this, x, y, row, coins] { AddScoresText(x, y, row.p, coins ? "yellow" : "purple"); },
        weakSelf());
    afterPayout();
    // A talk hides the play door; taking the reward may cut that talk short, so the door is shown
    // again here.
    menu->getChildByName("play")->visible = true;
    removeSpeechText();
    EndKillZombie();
}

}  // namespace bw
