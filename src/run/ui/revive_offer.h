// The offer to go on when the hero dies or runs dry: pay gems or watch a rewarded video to revive and
// refill, or refuse. A 6.5 s countdown (a platform timer, which the run's pause does not hold)
// refuses by itself unless the player touches the screen. An offer takes one answer only.
#pragma once

#include <memory>

#include "engine/text_field.h"
#include "engine/timers.h"
#include "movie/movie.h"

namespace bw {

class Ui;

class ReviveOffer {
public:
    explicit ReviveOffer(Ui& ui) : ui(ui) {}

    std::shared_ptr<Movie> revive;
    int reviveGem = 10;
    bool showAds = false;
    Timer timer;
    int timerRepeat = -1;
    std::shared_ptr<TextField> txtourgem;

    void ShowRevive(const std::shared_ptr<Movie>& cutScene);
    void stopTheTimerOnTap();
    void on_gem_bt();
    void on_ads_bt();
    void on_close_bt();
    void OpenShop();
    void RemoveTimer();
    void ReviveContinue();
    void ReviveBack();
    void ShowStat();
    // An offer is open and has not been answered.
    bool open() const { return revive && !answered_; }

private:
    void timerHandler();
    void completeHandler();
    void RenewLevel();
    void bindTwoFrame(const std::shared_ptr<Movie>& button, void (ReviveOffer::*handler)());

    Ui& ui;
    std::shared_ptr<Movie> skip_;
    DisplayPtr title_, subtitle_, ourgem_;
    bool answered_ = false;
};

}  // namespace bw
