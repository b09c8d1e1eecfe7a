#include "fist_dodge.h"

#include "actors/hero.h"
#include "run/world.h"

namespace bw::drive {

namespace {
// The overlay's frame where the fist lands, and the band around the lane of the swing it strikes.
constexpr int kLands = 28;
constexpr float kAbove = 70, kBelow = 130;
}  // namespace

std::optional<int> fistDodge(const World& w) {
    if (!w.boss) return std::nullopt;
    auto hand = std::dynamic_pointer_cast<Movie>(w.boss->figure().getChildByName("attackHand"));
    if (!hand || !hand->visible || hand->currentFrame() >= kLands) return std::nullopt;
    const Hero& hero = *w.hero;
    float lane = w.boss->figure().y + hand->y;
    if (hero.y <= lane - kAbove || hero.y >= lane + kBelow) return std::nullopt;
    // Up a lane always clears the band; from the top lane only two lanes down do.
    return hero.posY > 0 ? -1 : 1;
}

}  // namespace bw::drive
