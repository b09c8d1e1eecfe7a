// The bar game, window "minigame": the barman's intro with five bottles on the bar, a countdown, then a
// round of bottles, animals and now and then a gem tossed up from behind the bar, shot with a five-round
// revolver; five lives; the end panel pays the points as gold and keeps the best score.
//
// Times are seconds of the tweening library, except the countdown timer's milliseconds; positions are
// stage points. The screen builds itself when it first joins the stage, once its library has loaded.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/container.h"
#include "engine/timers.h"
#include "minigame/round_rules.h"

namespace bw {

class Movie;
class Image;
class TextField;
class TouchEvent;

class Minigame : public Container {
public:
    // The screen built last, while it lives.
    inline static Minigame* inst = nullptr;

    // Makes the options overlay, which lives on the floor above.
    using OverlayFactory = std::function<std::shared_ptr<DisplayObject>()>;

    explicit Minigame(OverlayFactory makeOptions);
    ~Minigame() override;

    // A toggle: holds or releases every tween and delayed call that exists now, and the countdown.
    void Pause();
    // The end panel, once the interstitial after a loss is over.
    void ShowStatAfterAds();
    void dispose() override;

    // The round, as the driver reads it.
    int score = 0;
    int life = minigame::kLives;
    int oboima = minigame::kClip;
    int countObj = 0;
    double countLocal = 0;
    int gemsDropped = 0;
    bool gamePlay = false;
    bool loseBool = false;
    bool pause = false;
    int tmpscore = 0;

private:
    struct BottleRecord {
        minigame::ObjectType type;
        std::string name;
        bool death = false;
    };

    void build();
    template <class F>
    auto alive(F f);

    // Intro and countdown (minigame.cpp).
    void IniMenu(bool replay = false);
    void ShowBubble();
    void HideBarman();
    void tossBottle(const std::shared_ptr<Movie>& bottle, double delay, bool withSound);
    void BackStartBottle(float endY, double t, float turn, const std::shared_ptr<Movie>& bottle);
    void breakBottle(const std::string& name);
    void wire(const std::shared_ptr<Movie>& button, void (Minigame::*handler)());
    void on_back();
    void on_play_bt();
    void on_close_bt();
    void on_opt();
    void AddTimer();
    void timerHandler();
    void completeHandler();
    void StartTimer();
    void StopTimer();
    void popCountdown(const std::string& text, double seconds, bool strong);

    // The round (minigame_round.cpp).
    void StartGame();
    void MakeBottle();
    void MakeBottles();
    void BackBottle(float endY, double t, float spin, const std::shared_ptr<Movie>& bottle);
    void CheckBottle(const std::shared_ptr<Movie>& bottle);
    void onTouch(TouchEvent& event);
    void hit(const std::shared_ptr<Movie>& bottle, float tx, float ty);
    void AddScore(float tx, float ty);
    void AddGem(float tx, float ty);
    void AddScoresText(float tx, float ty, const std::string& text, const std::string& font);
    void Shot(float tx, float ty);
    void AddHole(float tx, float ty);
    void AddSplinter(float tx, float ty, const std::string& bottleName);
    void fadeAway(const std::shared_ptr<DisplayObject>& piece, double after);
    void CheckOboima();
    void ReloadWeipon();
    void showClip();
    void Lifes();
    void ShowDamageText(float tx, float ty);
    void BoomDisplay();
    void jolt(const std::shared_ptr<DisplayObject>& layer);
    void Lose();
    void slideHud(bool in);

    // The end panel and replay (minigame_end.cpp).
    void ShowStat();
    void tabAnim();
    void showStatAnimation();
    void doRecordAnim();
    void txtUpdate(const std::string& text);
    void CheckNewBtn(const std::shared_ptr<Movie>& btn);
    void on_menu_bt();
    void on_replay_bt();
    void on_record_bt();

    OverlayFactory makeOptions_;
    std::shared_ptr<Image> bg_;
    std::shared_ptr<Container> sp_;
    std::shared_ptr<Movie> menu_;
    std::shared_ptr<TextField> countdown_;
    std::shared_ptr<Container> gameShot_;
    std::shared_ptr<Container> gameBottle_;
    std::shared_ptr<Movie> game_;
    std::shared_ptr<TextField> scoreTxt_;
    std::shared_ptr<TextField> reloadTxt_;
    std::shared_ptr<Movie> lose_;
    std::shared_ptr<TextField> loseTxt_;
    Timer timer_;
    bool timerExists_ = false;
    int timerRepeat = 0;
    int touchListener_ = 0;
    float barmanX_ = 0;
    bool built_ = false;
    bool newRecord_ = false;
};

}  // namespace bw

namespace bw {

// Wraps a callback so that it runs only while the screen lives.
template <class F>
auto Minigame::alive(F f) {
    return [self = weak_from_this(), f = std::move(f)]() mutable {
        if (auto s = self.lock()) f();
    };
}

}  // namespace bw
