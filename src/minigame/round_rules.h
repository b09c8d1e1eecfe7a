// The bar game's rules, apart from its pictures: what a bottle is worth, how many objects a launch check
// sends up, and what one launch throws and how it flies. Every draw is a uniform number in [0, 1) from the
// caller, taken in the order the rules name them, so a seed replays a round exactly.
#pragma once

#include <functional>
#include <string>

namespace bw::minigame {

// The difficulty counter grows by this much for every bottle shot.
constexpr double kCountStep = 0.75;
constexpr int kLives = 5;
constexpr int kClip = 5;
constexpr int kMaxGems = 4;

using Draw = std::function<double()>;

// Points of the next bottle shot at difficulty `countLocal`.
int bottlePoints(double countLocal);

// One launch check: `inAir` is read afresh before every test; `launch` sends one object up (and may
// refuse, in which case `inAir` stays).
void launchCheck(double countLocal, const std::function<int()>& inAir, const Draw& draw,
                 const std::function<void()>& launch);

enum class ObjectType { Bottle, Bomb, Gem };
// "bottle", "bomb", "gem".
const char* objectTypeText(ObjectType type);

// One thrown object: its kind and symbol, where it starts and how it flies.
struct Launch {
    ObjectType type = ObjectType::Bottle;
    std::string symbol;  // the library movie
    std::string name;    // "bottle<n>_1" for bottles, "bomb<m>" for animals, "" for the gem
    float x = 0;         // stage points
    double seconds = 1;  // each of the rise and the fall
    float peakY = 100;   // stage points, a whole number
    float spin = 1.5f;   // radians turned on the way up, and again on the way down
    bool chicken() const { return type == ObjectType::Bomb && name == "bomb0"; }
};

// `gemsDropped` is read and, when this launch is a gem, raised by one.
Launch planLaunch(const Draw& draw, int& gemsDropped, float gameWidth);

// The splinter movie of a shot bottle's symbol.
std::string splintersOf(const std::string& bottleSymbol);

}  // namespace bw::minigame
