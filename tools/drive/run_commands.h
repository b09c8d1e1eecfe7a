// The driver's commands for a run: its state, a jump along the road, a bot that plays it by touches
// only, and the bench that times game steps and frames under that bot.
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/geometry.h"

namespace bw {
class Hero;
class Main;
class Projectile;
class Random;
class World;
}  // namespace bw

namespace bw::drive {

// The "run" part of `state`, or null outside a run.
nlohmann::json runState();
// Adds `units` to the run's distance; false outside a run.
bool skipDistance(int units);

// Plays `frames` frames of the run (or waits, outside one) by touches only; `step` moves one frame.
class AutoPlayer {
public:
    explicit AutoPlayer(Main& main) : main_(main) {}
    void frame(Random& random);
    // Buys every revive that is offered with gems, by touching the offer's gem button.
    bool revive = false;

private:
    void answerOffer(World& w);
    void tap(float x, float y, int finger);
    void release();
    void swipe(float x, float y, float dy);
    // Bottles that hurt the boss when shot down (the Twister's only wound) come before any zombie: the
    // nearest one still ahead of the hero, aimed where it will be when a shot gets there.
    std::optional<Point> bossBottle(const World& w, const Hero& hero);
    // A heavy shot sweeping down the hero's lane (the hearts and pianos of the special tasks' bosses):
    // a step out of it, up or down, whichever is shorter.
    bool dodgeHeavy(const World& w, const Hero& hero);
    Main& main_;
    bool down_ = false;
    long tick_ = 0;
    long lastSwipe_ = -100;
    long lastTap_ = -100;
    long selectorAt_ = -1;
    long offerSeen_ = -1;
    // Where each bottle in the air was a frame ago.
    std::map<const Projectile*, Point> bottles_;
};

struct BenchHooks {
    std::function<void()> step;
    // Draws one frame and waits until the device has finished it.
    std::function<void()> drawAndFinish;
    std::function<int()> drawCalls;
    std::function<int()> quads;
    // The frame's drawn area in screens: 1 is the stage covered once.
    std::function<double()> fill;
    std::function<double()> textureMb;
};
nlohmann::json bench(Main& main, Random& random, long frames, const BenchHooks& hooks);

}  // namespace bw::drive
