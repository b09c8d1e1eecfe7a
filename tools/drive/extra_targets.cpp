#include "extra_targets.h"

#include "actors/bosses/boss.h"
#include "actors/hero.h"

namespace bw::drive {

namespace {
// The step after which a flower strikes, and the depth of the row it strikes below its foot.
constexpr int kRipeStep = 3;
constexpr float kRowDepth = 160;

const ExtraTarget* targetOf(const Movie& m) { return std::any_cast<ExtraTarget>(&m.tmpObj); }
}  // namespace

std::shared_ptr<Movie> mostUrgentTarget(const BossActor& boss) {
    std::shared_ptr<Movie> best;
    for (auto& extra : boss.additionalHitsArr) {
        const ExtraTarget* t = targetOf(*extra);
        if (!t || !extra->getChildByName("hit")) continue;
        const ExtraTarget* b = best ? targetOf(*best) : nullptr;
        if (!b || t->step > b->step || (t->step == b->step && t->hp < b->hp)) best = extra;
    }
    return best;
}

bool heroInRipeRow(const BossActor& boss, const Hero& hero) {
    for (auto& extra : boss.additionalHitsArr) {
        const ExtraTarget* t = targetOf(*extra);
        if (t && t->step >= kRipeStep && hero.y > extra->y && hero.y < extra->y + kRowDepth) return true;
    }
    return false;
}

}  // namespace bw::drive
