/*
 * Decides in plain numbers what the round does, without touching pictures or clocks. A launch
 * check compares the difficulty and the number in the air with its rules and calls back for each
 * launch; planLaunch then draws what is thrown and how it flies. Since draws are taken in
 * sequence, adding, dropping or reordering one changes everything a seed produces after it.
 */
#include "minigame/round_rules.h"

#include <cmath>

namespace bw::minigame {

// The two formulas meet without a jump: 49.5 gives 1 + 4 = 5 and 50 gives 3 + 2 = 5. The next step
// comes at 60, with 6.
int bottlePoints(double countLocal) {
    if (countLocal < 50) return 1 + int(std::floor(countLocal / 12));
    return 3 + int(std::floor(countLocal / 20));
}

void launchCheck(double countLocal, const std::function<int()>& inAir, const Draw& draw,
                 const std::function<void()>& launch) {
    // This launch does not end the check, so one check can send up as many as three objects.
    if (inAir() < 3) launch();
    // The rules in order; the first whose whole condition holds launches and ends the check. A draw
    // is taken only once the parts before it hold.
    if (countLocal <= 2) {
        launch();
        return;
    }
    struct Rule {
        double above;
        int below;
        double chance, secondChance;
    };
    constexpr Rule kRules[] = {{65, 8, 0.4, 0.85}, {35, 6, 0.65, 0.9}, {19, 4, 0.8, 0.9}};
    for (const Rule& r : kRules) {
        // A failed draw falls through to the next rule. At difficulty 40 with 3 in the air, a draw
        // of 0.5 fails the 0.65 rule, and the 0.8 rule then draws anew.
        if (countLocal > r.above && inAir() < r.below && draw() > r.chance) {
            launch();
            if (draw() > r.secondChance) launch();
            return;
        }
    }
    if (countLocal < 20 && inAir() < 3 && draw() > 0.7) launch();
}

const char* objectTypeText(ObjectType type) {
    switch (type) {
        case ObjectType::Bottle: return "bottle";
        case ObjectType::Bomb: return "bomb";
        case ObjectType::Gem: return "gem";
    }
    return "";
}

Launch planLaunch(const Draw& draw, int& gemsDropped, float gameWidth) {
    static const char* const kAnimals[] = {"minigame_chicken_mc", "minigame_deer_mc", "minigame_zombie_mc"};
    Launch l;
    l.type = draw() > 0.7 ? ObjectType::Bomb : ObjectType::Bottle;
    // A gem replaces the kind drawn above. Once kMaxGems have dropped, this draw is no longer
    // taken.
    if (gemsDropped < kMaxGems && draw() > 0.973) {
        l.type = ObjectType::Gem;
        ++gemsDropped;
    }
    // Drawn for every kind, as the launch always has; only bottles use it.
    int n = std::max(1, int(std::ceil(draw() * 6)));
    switch (l.type) {
        case ObjectType::Bottle:
            l.symbol = "bottle" + std::to_string(n) + "_1";
            l.name = l.symbol;
            break;
        case ObjectType::Bomb: {
            int m = std::min(2, int(std::floor(draw() * 3)));
            l.symbol = kAnimals[m];
            l.name = "bomb" + std::to_string(m);
            break;
        }
        case ObjectType::Gem: l.symbol = "bottle_gem"; break;
    }
    // Keeps the start 30 from either side: a width of 800 gives 30 to just under 770.
    l.x = float(draw() * (gameWidth - 60) + 30);
    l.seconds = 1 + draw() / 2;
    l.peakY = float(int(100 + draw() * 300));
    l.spin = float(1.5 + draw() * 4);
    return l;
}

// The seventh character is the bottle's number: "bottle4_1" gives 4 and the yellow splinters.
// Short names and other characters fall back to the first entry.
std::string splintersOf(const std::string& bottleSymbol) {
    static const char* const kSplinters[] = {"splinters_blue_mc", "splinters_green_mc",
                                             "splinters_red_mc",  "splinters_yellow_mc",
                                             "splinters_blue_mc", "splinters_green2_mc"};
    if (bottleSymbol.size() < 7) return kSplinters[0];
    int n = bottleSymbol[6] - '0';
    return kSplinters[(n >= 1 && n <= 6) ? n - 1 : 0];
}

}  // namespace bw::minigame
