// The results screen, laid over the finished run: after the ads service's interstitial it pays the
// bonus coins, credits the kills to the character, submits them and saves; then it counts the kills,
// accuracy, headshots, distance and bonus up one after another, marks new records and leads to the
// saloon, a replay or, after the end house, the same run without end.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/container.h"
#include "engine/text_field.h"
#include "movie/movie.h"

namespace bw {

struct ScreenArgs;

class Statistics : public Container {
public:
    inline static Statistics* inst = nullptr;

    Statistics(std::string _window, bool _endgamestat = false, bool _blackQuadNeeded = false,
               bool _showReplayBtn = true);
    ~Statistics() override;
    // Asks for the interstitial; its continuation "IniFullStat" builds the screen.
    void start();
    void IniFullStat();
    // The shop badge on the saloon button.
    void CheckNewBtn(Movie& btn);
    void dispose() override;

    std::string window;
    bool endgamestat;
    bool blackQuadNeeded;
    bool showReplayBtn;
    int bonuscoins = 0;
    double hitsDivShots = 0;

private:
    struct Count {
        std::array<double, 5> txt{};
        double tmpBonus = 0;
    };
    void ShowStats();
    void ScaleIcon(const std::string& icon, int field = -1);
    // A cell shows its icon faintly from the moment its tab appears until the icon's own turn.
    void showFaintIcon(const std::string& icon);
    void TextAnim(int field);
    void txtUpdate(int field);
    void ShowBonusCoins(const std::string& step);
    void checkForRecord(int field);
    // Applies every record check that the count-up has not reached yet.
    void settleRecords();
    void dropButton(const char* name, const char* background);
    void on_menu_bt();
    void on_replay_bt();
    void on_continue_bt();
    void later(double seconds, std::function<void()> fn);

    std::shared_ptr<Container> sp;
    std::shared_ptr<Movie> mov;
    std::array<std::shared_ptr<TextField>, 5> fields;
    Count txtTweenObj;
    std::array<bool, 5> checked_{};
    bool built_ = false;
    bool leaving_ = false;
    int returnBonus_ = 0;
};

}  // namespace bw
