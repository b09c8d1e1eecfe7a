/*
 * Builds a backdrop with three egg and chicken pairs once, then shows or hides the whole by adding
 * it to the host or removing it. While it is shown, animateLoading() plays one hop and books its
 * own next call, and animatingLoading_ decides whether that chain goes on. The overlay must be
 * owned by a shared_ptr before showLoading(0), which hands itself to the host.
 */
#include "shell/loading_overlay.h"

#include <string>

#include "engine/assets.h"
#include "engine/image.h"

namespace bw {

namespace {
// Pairs are numbered from right to left: 1 stands at 874, 2 at 808 and 3 at 742.
float pairX(int n) { return float(940 - 66 * n); }
constexpr float kRowY = 400 + 125;
}  // namespace

LoadingOverlay::LoadingOverlay(Container& host, AssetManager& assets, Tweener& clock, Random& random,
                               std::function<void(const std::string&)> debug, double mX, double movedY)
    : host_(host), clock_(clock), random_(random), debug_(std::move(debug)) {
    name = "loadingImg_sp";
    x = float(-320 + mX);
    y = float(movedY / 2);
    auto background = std::make_shared<Image>(assets.getTexture("loading_background"));
    background->y = -40;
    addChild(background);
    for (int n = 1; n <= 3; ++n) {
        auto holder = [&](const char* prefix, const char* picture, float scale) {
            auto h = std::make_shared<Container>();
            h->name = std::string(prefix) + std::to_string(n);
            auto img = std::make_shared<Image>(assets.getTexture(picture));
            // The picture is shifted inside its holder so that scaling and turning the holder work
            // about a point within the picture, not about its corner.
            img->x = -25;
            img->y = -25;
            h->addChild(img);
            h->x = pairX(n);
            h->y = kRowY;
            h->scaleX = h->scaleY = scale;
            addChild(h);
        };
        // The egg is added before its chicken, so at rest it lies behind it.
        holder("egg", "loading_egg", 0.5f);
        holder("chi", "loading_chicken", 1.f);
    }
}

void LoadingOverlay::showLoading(double ratio) {
    if (ratio == 0) {
        debug_("show loading");
        host_.addChild(shared_from_this());  // on top of anything added since
        // A repeated call with 0 only raises the overlay; starting animateLoading() again would
        // run a second chain beside the first.
        if (!animatingLoading_) {
            animatingLoading_ = true;
            animateLoading();
        }
    } else if (ratio == 1) {
        animatingLoading_ = false;
        if (parent()) removeFromParent();
    }
}

void LoadingOverlay::animateLoading() {
    if (!animatingLoading_) {
        debug_("stop loading ani");
        return;
    }
    int n = 1 + random_.below(3);
    if (n == wasLChi_) {
        // Steps to a neighbour so that the same pair never hops twice running. After 3, a step up
        // gives 4, which wraps to 1; after 1, a step down gives 0, which wraps to 3.
        n += random_.next() > 0.5 ? 1 : -1;
        if (n == 4) n = 1;
        if (n == 0) n = 3;
    }
    wasLChi_ = n;
    auto chicken = getChildByName("chi" + std::to_string(n));
    auto egg = getChildByName("egg" + std::to_string(n));

    clock_.to(chicken, 0.33, TweenVars{.to = {{TweenProp::Y, kRowY - 50}}, .ease = Ease::CubicOut});
    clock_.to(chicken, 0.3, TweenVars{.to = {{TweenProp::Y, kRowY}}, .ease = Ease::BackIn, .delay = 0.4});

    // The last round left this egg moved, turned and transparent, so it is put back first. The
    // targets below are reckoned from egg->x and egg->y and would drift without this.
    egg->alpha = 1;
    egg->x = pairX(n);
    egg->y = kRowY;
    egg->scaleX = egg->scaleY = 0.7f;
    egg->setRotation(0);
    clock_.to(egg, 0.3, TweenVars{.to = {{TweenProp::Scale, 1}}, .ease = Ease::BackOut, .delay = 0.1});
    // The outer eggs roll off sideways; the middle one drops.
    float dx = n == 1 ? 100.f : n == 3 ? -100.f : 0.f;
    float dy = n == 2 ? 100.f : 0.f;
    float turn = n == 3 ? -4.f : 4.f;
    // Ends at 1.21 s, just after the next round starts at 1.2 s. That round picks another pair, so
    // the two never move the same egg.
    clock_.to(egg, 0.8,
              TweenVars{.to = {{TweenProp::X, egg->x + dx},
                                  {TweenProp::Y, egg->y + dy},
                                  {TweenProp::Rotation, turn},
                                  {TweenProp::Scale, 0.7f}},
                        .ease = Ease::Linear,
                        .delay = 0.41});
    clock_.to(egg, 0.4, TweenVars{.to = {{TweenProp::Alpha, 0}}, .ease = Ease::Linear, .delay = 0.61});
    clock_.delayedCall(
        1.2,
        [weak = weak_from_this()] {
            // The weak pointer lets the overlay be destroyed while a call is pending; the chain
            // then simply ends.
            if (auto self = weak.lock()) std::static_pointer_cast<LoadingOverlay>(self)->animateLoading();
        },
        owner());
}

}  // namespace bw
