// The bosses along the road: the road signs that count down to each, staging a boss when the distance
// passes its mark, the intro, the boss's fire, the white flash and the booking of a kill (the table
// row, the card, the achievement, the task, the loot, the next stable and the next mark). After the
// eleventh boss the end house stands at the next mark.
#pragma once

#include <memory>
#include <string>

#include "movie/movie.h"
#include "run/boss_hooks.h"

namespace bw {

class World;

class BossSchedule {
public:
    explicit BossSchedule(World& w) : w(w), hooks_(w) {}

    void MakeSignal();
    // "before": stages the next boss; "start": begins the intro (called by the boss).
    void MakeBoss(const std::string& status);
    void FireBoss(const std::string& kind, int x, int y);
    void WhiteBoom();
    void KillBossStatistic();
    void KillBoss(bool playSound = true);
    void doEndGame();
    // The banner drops 2 s later and goes.
    void PlayMov(const std::shared_ptr<Movie>& banner);
    void RemoveMov();

private:
    void IntroBoss();
    void BossTxt(const std::string& label);
    void EndIntro();
    void nextSegment();
    // Hides the progress bar; the results follow 4 s later.
    void endSpecialRunLater();

    World& w;
    BossHooks hooks_;
    std::shared_ptr<Movie> intro_;
};

}  // namespace bw
