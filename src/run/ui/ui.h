// The interface of one run, laid over its layers: the hit-point bar with the gold, gem and ring
// counters (the run's balances, written back into the player record at every change), the distance
// bar with the bosses' portraits, the boss life bar, the floating texts, the task counter, the weapon
// selector, the touch controls and the revive offer. Positions are stage points.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/weapon.h"
#include "engine/container.h"
#include "engine/text_field.h"
#include "engine/timers.h"
#include "movie/movie.h"
#include "run/ui/controls.h"
#include "run/ui/revive_offer.h"
#include "run/ui/weapon_selector.h"

namespace bw {

class World;

enum class ScoreColour { Yellow, Purple, White };

class Ui : public Container {
public:
    inline static Ui* inst = nullptr;

    explicit Ui(World& world);
    ~Ui() override;
    // Builds the interface; called right after it is made (it needs its own shared pointer).
    void init();

    int score = 0;
    int dist = 0;
    int oldDist = 0;
    int newDist = 50000;
    std::shared_ptr<Movie> distMov;
    std::shared_ptr<Movie> heroIcon;
    std::shared_ptr<Movie> lifebar;
    DisplayPtr hp;
    std::shared_ptr<Movie> lifeboss;
    DisplayPtr coin, gem;
    DisplayPtr _ring;
    std::shared_ptr<TextField> coinTxt, gemTxt, _ringTxt;
    int scoreGem = 0;
    bool weCanSeeTaskInterface = false;
    std::shared_ptr<Container> textSprite;
    std::shared_ptr<Movie> pauseBt;

    WeaponSelector selector{*this};
    Controls controls{*this};
    ReviveOffer offer{*this};

    World& world() { return w; }

    void clearTextSprite();
    void RenewHp();
    void hideLifeBar(bool hide);
    // Under a results window the run's own controls and hints are hidden, and the end's cut-scene
    // with them; the way on past the end house brings the controls back (the distance bar stays as
    // the road leaves it).
    void hideRunControls(bool hide);
    void AddBossHp();
    void RemoveBossHp();
    void RenewBossHp(int maximum, int current);
    void AddScores(int amount);
    void AddScoresGem(int amount);
    void AddScoresRing(int amount);
    void RenewTexts();
    void RenewData();
    void SwitchDist(int count = -1);
    void RenewDist();
    void ShowAim();
    void HideAim();
    void ShowDamageText(int amount, bool nearHero = true, int x = 0, int y = 0);
    void ShowDamageEnemyText(int amount, bool critical = false, int x = 0, int y = 0);
    void AddScoresText(int x, int y, int amount, ScoreColour colour = ScoreColour::Yellow,
                       const std::string& text = "");
    void AddCustomText(int x, int y, const std::string& text = "");
    void addTaskInterface();
    void updateTaskInterface();
    void ScaleMaxToMin(const DisplayPtr& object, float top = 1.5f, float low = 1, double seconds = 0.25);

private:
    void IniDist();
    void IniScore();
    void showPortrait(Movie& portrait, int bossId);
    void layOutDist(int count);
    void renewFill();
    void holdText(const DisplayPtr& holder, double seconds);

    World& w;
};

}  // namespace bw
