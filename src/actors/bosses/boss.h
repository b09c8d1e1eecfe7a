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
    // Hidden rather than played to "death" when it dies.
    virtual bool hidesAtDeath() const { return false; }

    // The shared init: the movie at (W + 300, G - 200), idling.
    void IniInduk();
    void makeMovie(float x, float y);
    void loop(const std::string& label);
    // A linear move of the movie; `done` runs on arrival unless the boss dies first.
    void moveTo(Point to, double seconds, std::function<void()> done);
    // A wait of the attack cycle; cancelled by the death.
    void wait(double seconds, std::function<void()> fn);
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
    std::string tag_;
};

}  // namespace bw
