// The frame every boss shares: it scrolls in with the road, starts the intro, runs its attack cycle
// on the tweening library's clock and its movie's labels, takes hits, shows damage, and dies once.
// Each boss is a subclass that fills in its steps. Positions are the boss movie's, in points of the
// play area; times are seconds.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "actors/bosses/boss_actor.h"
#include "engine/geometry.h"
#include "engine/tweener.h"

namespace bw {

class BossView;
class RunView;

// What an extra target of a boss carries in its movie's tmpObj.
struct ExtraTarget {
    int hp = 0;
    int step = 0;
};

class Boss : public BossActor {
public:
    // Makes the movie (the subclass's init step) and reads its damage point; called once after
    // construction, so the subclass is whole.
    void setup();

    std::shared_ptr<Movie> boss;
    // Phase counter of the bosses with phases.
    int statusHp = 1;
    int tx1 = 0, tx2 = 0, tx3 = 0, tx4 = 0, tx5 = 0, ty1 = 0;
    int statusRun = 0;
    bool death = false;
    // Throws of the current burst and the burst's length (their meaning varies by boss).
    int attackCount = 0, attackCountMax = 0;
    Point showDamageXY{};
    // The Banker's safe is shut: bullets ricochet off it and other hits are halved.
    bool doorShut = false;
    // The y mark of a pending lane strike (fist or needles).
    float attackBossY = 0;

    Movie& figure() override { return *boss; }
    void MoveBoss() override;
    void PlayBoss() override;
    void Hit(std::optional<Weapon> type, int tx = 0, int ty = 0, Movie* additionalHit = nullptr) override;
    void disposeFilter() override;

protected:
    explicit Boss(BossRow& row);

    // The boss's own steps.
    virtual void init() = 0;
    virtual void play() = 0;
    // The step between attacks; the back-off after a ram ends in it.
    virtual void StartBoss() {}
    // Runs in each hit after the life bar is redrawn: teeth, cars, a last charge.
    virtual void phaseStep() {}
    // The hit points ran out (`death` is set): the death sequence, at once by default.
    virtual void dies() { DeathBoss(); }
    // How the movie shows the death: hidden, or "death" played once.
    virtual void deathLook();
    virtual bool hidesAtDeath() const { return false; }
    // After a lethal ram: back to x = tx1 in 4 s, then the step.
    virtual void backOffAfterRam();
    // One round of the spawn cycle: the drawn enemy id ("13" or "14") and a y in the upper or lower band.
    virtual void cycleSummon(const std::string& drawnId, int y);

    // The shared init: the movie at (W + 300, G - 200), idling.
    void IniInduk();
    void makeMovie(float x, float y);
    // A point of the play area in the figure's own coordinates, which the depth scale shrinks.
    Point inFigure(Point p) const;
    // A point of the figure's own coordinates in the play area.
    Point fromFigure(Point p) const;
    // A projectile of `kind` from a point of the figure (a hand, beak or muzzle), so that a figure drawn
    // smaller up the road still throws from its hand.
    void fireFrom(const std::string& kind, Point inFigure);
    void loop(const std::string& label);
    // A linear move of the movie; `done` runs on arrival unless the boss dies first. With a delay it
    // is a tween of the movie from the moment it is planned, so whatever stops the movie's tweens
    // stops a move still to come as well.
    void moveTo(Point to, double seconds, std::function<void()> done, double delay = 0);
    // A wait of the attack cycle; cancelled by the death and by cancelSteps, or alone by its id.
    TweenId wait(double seconds, std::function<void()> fn);
    // A wait that neither the death nor cancelSteps stops: a swing already made still lands.
    void waitAlways(double seconds, std::function<void()> fn);
    // Stops the movie's moves and every pending wait (a ram, a strike or a phase takes over).
    void cancelSteps();
    // The enemy spawn cycle: a round every 1.5 s from 1.5 s on while the boss segment lasts.
    void startSpawnCycle();
    // Rams the hero for half his hit points. Lethal: the cycle stops and the boss backs off; with
    // goBack the boss walks back to tx1; with neither the death sequence follows.
    void HitHero(bool letalHit = false, bool goBackIfNotLetal = false);
    // The fist and the needles strike the hero when attackBossY lies in their band around him.
    void DamageToHero_bigBoss();
    void DamageToHero();
    // The strike overlay "attackHand": made from `symbol` into `parent` on first use, played once
    // from its first frame on every call.
    Movie& strikeOverlay(const std::string& symbol, Container& parent);
    // Plays `label` to its "_stop"; each fire label passed runs `fire`, the stop runs `end`. An
    // attack that replaces an unfinished one drops the earlier callbacks.
    void attack(const std::string& label, std::vector<std::string> fireLabels, std::function<void()> fire,
                std::function<void()> end);
    // After a throw of a burst: the next throw at once while the burst lasts, else `nextBurst` is the
    // next burst's length and `step` follows.
    void burstEnd(int nextBurst, const std::function<void()>& attackAgain, const std::function<void()>& step);
    void DeathBoss();
    void DrawFilter(DisplayObject* part);
    // Runs `fn` on this boss only while it lives.
    std::function<void()> guard(std::function<void(Boss&)> fn);
    template <class T>
    std::function<void()> guarded(void (T::*step)()) {
        return guard([step](Boss& b) { (static_cast<T&>(b).*step)(); });
    }

    static BossView& view();
    static RunView& run();

private:
    void CreateEnemiesCycle();
    // Shrinks the figure with its height on the road, so that its face stays below the life bar.
    void fitToRoad();
    void laneStrike(float below, float above);

    std::string tag_;
    std::shared_ptr<Movie> attackHand_;
    // How far above its feet the figure's face rises in any frame, at full size; 0: no face.
    float faceHeight_ = 0;
};

}  // namespace bw
