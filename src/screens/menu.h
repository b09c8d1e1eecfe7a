// The saloon: the hub between runs. Its doors lead to a run, the shop, the bar game and the trophy
// gallery; the barman idles, talks and shoots a zombie at the window now and then; the daily reward,
// the task giver, the one-time tutorials, the news window and the boss-card window live here. One
// Menu is built per visit; leaving kills every tween and delayed call, the barman's included.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/daily_reward.h"
#include "engine/container.h"
#include "movie/movie.h"
#include "shell/screens.h"

namespace bw {

class MainPanel;

// Type sizes of the barman's speech window and the task giver's bubble: the speech and the tutorial
// answer button, in the game font.
inline constexpr float kDialogTextSize = 29;
inline constexpr float kAnswerTextSize = 60;

class Menu : public Container, public NewsWindowOwner {
public:
    Menu();
    void dispose() override;
    void showNewsWindow() override;

private:
    // Entry and doors (menu.cpp).
    void build();
    void IniMenu();
    void bindDoor(const MoviePtr& door, void (Menu::*handler)());
    void on_play();
    void on_shop();
    void on_minigame();
    void on_achiv();
    void CheckShop();
    bool CheckAchiv();
    void AddScoresText(float x, float y, int amount, const std::string& colour);
    // Pays `amount` of the saloon's payouts: counters, save, shop badge.
    void afterPayout();

    // The barman (menu_barman.cpp).
    MoviePtr man() const;
    MoviePtr barman() const;
    MoviePtr head() const;
    MoviePtr speechWindow() const;
    void scheduleBarman(double seconds);
    void KillZombie(bool taskQuestion = false, bool rewardQuestion = false);
    void MakeBarmanDialog(const std::string& line);
    void DelBarmanDialog();
    void on_close_dialog();
    void EndKillZombie();
    void askTime(bool taskQuestion);
    void removeSpeechText();
    void openSpeechWindow();
    // Ends the barman's turn at once and leaves him idle, his speech window empty.
    void stopBarmanTurn();

    // The daily reward (daily_reward.cpp).
    bool checkForBonus();
    void on_reward();
    void showAdditionalRewardWindow();
    void getTheReward();

    // Tasks (tasks.cpp).
    void checkForTask(bool isItNewTask = false);
    void showTaskGiver(bool isItNewTask);
    void hideTaskBubble(bool hide = true);
    void onTaskGuy();
    void showSpeciaTask();
    void endTaskOnGiver();

    // Tutorials (menu_tutorials.cpp).
    void ShowTutorial();
    void ShowTutorialShop();
    void ShowTutorialMinigame();
    void ShowTutorialAchiv();
    void openTutorSpeech();
    void addTutorText(const std::string& key, float x, float y);
    void addAnswer(const std::string& key, float x, float y);
    void on_close_bt();
    void BarmenStop();
    void playReveal(int frame, void (Menu::*atEnd)());
    void ShowTutShop();
    void ShowMinGame();

    // The boss-card window (artefact_window.cpp).
    void showArtifactWindow();

    std::weak_ptr<Menu> weakSelf();

    MoviePtr menu;
    std::shared_ptr<MainPanel> mainpanel;
    bool zombieBool = false;
    bool isTutor = false;
    bool showedTextTutor = false;
    bool shopaftertext = false;
    bool miniaftertext = false;
    bool showingReward = false;
    // The rating prompt of this entry waits for the news window to close.
    bool rateAfterNews = false;
    std::optional<DailyRewardRow> rewObj;
    int countPlay = 0;
    bool built_ = false;
};

}  // namespace bw
