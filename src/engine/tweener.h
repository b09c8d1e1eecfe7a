// A tween clock: tweens of display properties and of plain values, and delayed calls, all timed in
// seconds and moved only by `advance`. The game keeps one per clock that needs them.
//
// Everything belongs to an owner that the clock holds weakly: a tween its target, a value tween or a
// delayed call the owner it was given. Once the owner is gone, what it owned ends silently (no
// update, no completion). Callbacks may start, kill, pause or resume anything, their own tween
// included, while the clock advances; what they start waits for the next `advance`.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ease.h"
#include "engine/geometry.h"

namespace bw {

class DisplayObject;

// Display properties a tween can animate. Rotation is in radians; Scale is ScaleX and ScaleY together.
enum class TweenProp { X, Y, ScaleX, ScaleY, Scale, Rotation, Alpha, Brightness, SkewX, SkewY };

struct TweenEnd {
    TweenProp prop;
    float value;
};

struct TweenVars {
    std::vector<TweenEnd> to;
    Ease ease = kDefaultEase;
    // Seconds before the tween starts; start values are read when it starts.
    double delay = 0;
    // Points the target's position passes through in order after its start position; the last is
    // where it ends. The curve animates X and Y.
    std::vector<Point> curve;
    // Turns the target along the curve: called with the direction of travel in degrees (clockwise,
    // 0 pointing right), for targets whose rotation setter takes degrees.
    std::function<void(float degrees)> orient;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

// Names one tween or delayed call; 0 names nothing.
using TweenId = std::uint64_t;

class Tweener {
public:
    Tweener() = default;
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;
    ~Tweener();

    // Animates `target` to the ends in `vars` over `seconds`. When it starts, it takes over the
    // properties it animates from the target's tweens already running; a tween left with none of its
    // properties ends without its completion.
    TweenId to(const std::shared_ptr<DisplayObject>& target, double seconds, TweenVars vars);
    // Eases a plain value from `from` to `to`, handing each step to `apply`.
    TweenId tweenValue(std::weak_ptr<const void> owner, float from, float to, double seconds, Ease ease,
                       std::function<void(float)> apply, std::function<void()> onComplete = {});
    // Calls `fn` after `seconds` unless its owner is gone by then (an empty owner counts as gone).
    // `tag` names the function so that its pending calls can be cancelled together.
    TweenId delayedCall(double seconds, std::function<void()> fn, std::weak_ptr<const void> owner,
                        std::string tag = {});

    // Ends one tween or delayed call without its completion.
    void kill(TweenId id);
    // Ends every tween of `target` (and every value tween it owns) without completions.
    void killTweensOf(const DisplayObject* target);
    // Cancels the pending calls tagged `tag`; with an owner, only that owner's. Untagged calls end
    // only by `kill`, `killAll` or their owner.
    void killDelayedCallsTo(std::string_view tag, const std::weak_ptr<const void>& owner = {});
    // Ends every tween and delayed call, also those that the ending itself starts.
    void killAll();

    // Holds every tween and delayed call that exists now; later ones run.
    void pauseAll();
    // Releases whatever is held.
    void resumeAll();

    void advance(double seconds);

    bool isActive(TweenId id) const;
    // Tweens and delayed calls not yet ended.
    std::size_t size() const { return tweens_.size() + calls_.size(); }

private:
    struct Tween;
    struct Call;
    void step(Tween& tween, double seconds);
    void start(Tween& tween, DisplayObject* target);
    void takeOver(const Tween& later);
    void remove(const Tween& tween);
    void remove(const Call& call);
    void end(const std::vector<std::shared_ptr<Tween>>& tweens,
             const std::vector<std::shared_ptr<Call>>& calls);

    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Call>> calls_;
    TweenId nextId_ = 1;
};

}  // namespace bw
