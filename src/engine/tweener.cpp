/*
 * Runs tweens and delayed calls from two lists of shared records. An advance walks copies of the
 * lists, so callbacks may change the originals, and a dead flag tells it which records ended
 * meanwhile. A display tween waits out its delay, reads its start values, takes contested
 * properties from the target's running tweens, then writes eased values until it completes.
 * Endings of all kinds first take records out of the lists, then pass through one routine that
 * marks them dead and releases their callbacks.
 */
#include "engine/tweener.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "engine/display_object.h"
#include "engine/tween_curve.h"

namespace bw {
namespace {

// Sums of frame steps miss a round number of seconds by rounding; this much short still counts.
constexpr double kEpsilon = 1e-9;

// One bit per property, so a set of them is a plain mask: X is 1, Y is 2, and the curve's pair is
// 3.
unsigned bit(TweenProp p) { return 1u << static_cast<unsigned>(p); }
const unsigned kCurveBits = bit(TweenProp::X) | bit(TweenProp::Y);

float get(const DisplayObject& o, TweenProp p) {
    switch (p) {
        case TweenProp::X: return o.x;
        case TweenProp::Y: return o.y;
        case TweenProp::ScaleX:
        case TweenProp::Scale: return o.scaleX;
        case TweenProp::ScaleY: return o.scaleY;
        case TweenProp::Rotation: return o.rotation();
        case TweenProp::Alpha: return o.alpha;
        case TweenProp::Brightness: return o.brightness;
        case TweenProp::SkewX: return o.skewX;
        case TweenProp::SkewY: return o.skewY;
    }
    return 0;
}

void set(DisplayObject& o, TweenProp p, float v) {
    switch (p) {
        case TweenProp::X: o.x = v; break;
        case TweenProp::Y: o.y = v; break;
        case TweenProp::ScaleX: o.scaleX = v; break;
        case TweenProp::ScaleY: o.scaleY = v; break;
        case TweenProp::Scale: o.scaleX = o.scaleY = v; break;
        case TweenProp::Rotation: o.setRotation(v); break;
        case TweenProp::Alpha: o.alpha = v; break;
        case TweenProp::Brightness: o.brightness = v; break;
        case TweenProp::SkewX: o.skewX = v; break;
        case TweenProp::SkewY: o.skewY = v; break;
    }
}

// Whether two weak pointers share one owner, whatever type each points at.
bool sameOwner(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
    // Compares ownership rather than addresses, so it still works after the owner has been
    // destroyed.
    return !a.owner_before(b) && !b.owner_before(a);
}

// True for a pointer that refers to no owner at all; one whose owner has expired doesn't match.
bool noOwner(const std::weak_ptr<const void>& w) { return sameOwner(w, {}); }

// Returning the end value itself avoids a rounding error in the final position. Shares outside 0
// to 1 extrapolate.
float lerp(float from, float to, double e) { return e == 1 ? to : float(from + (to - from) * e); }

// Moves the entries that match `pred` out of `v`, keeping the order of the rest.
template <class T, class Pred>
std::vector<std::shared_ptr<T>> extract(std::vector<std::shared_ptr<T>>& v, Pred pred) {
    // The matches are moved into the result rather than destroyed here, so no callback's
    // destructor can run while the list is half changed.
    auto it = std::stable_partition(v.begin(), v.end(), [&](const auto& e) { return !pred(*e); });
    std::vector<std::shared_ptr<T>> out(std::make_move_iterator(it), std::make_move_iterator(v.end()));
    v.erase(it, v.end());
    return out;
}

// An empty function becomes a null pointer, so callers need to test just the pointer.
template <class F>
std::shared_ptr<F> shared(F f) {
    return f ? std::make_shared<F>(std::move(f)) : nullptr;
}

}  // namespace

// Serves both kinds of tween: display tweens use the target, tracks and curve, value tweens the
// two ends and the apply function.
struct Tweener::Tween {
    struct Track {
        TweenProp prop;
        float from, to;
    };

    TweenId id;
    std::weak_ptr<const void> owner;
    // Empty for value tweens.
    std::weak_ptr<DisplayObject> target;
    double duration;
    double delay;
    double elapsed = 0;
    Ease ease;
    std::vector<Track> tracks;
    // The properties this tween still animates; later tweens take theirs away.
    unsigned props = 0;
    // Held until the tween starts, because the curve's first point is the target's position at
    // that moment.
    std::vector<Point> curvePoints;
    std::optional<TweenCurve> curve;
    // A value tween's ends.
    float from = 0, to = 0;
    // Called through copies of these pointers, so a callback can end its own tween safely.
    std::shared_ptr<std::function<void(float)>> apply;
    std::shared_ptr<std::function<void(float)>> orient;
    std::shared_ptr<std::function<void()>> onUpdate;
    std::function<void()> onComplete;
    bool started = false;
    bool held = false;
    // Needed because a running advance may still hold the record after it has left the list.
    bool dead = false;

    // Frees whatever the callbacks captured at once, even while an advance still holds the record.
    void release() {
        apply.reset();
        orient.reset();
        onUpdate.reset();
        onComplete = nullptr;
    }
};

struct Tweener::Call {
    TweenId id;
    std::weak_ptr<const void> owner;
    std::function<void()> fn;
    std::string tag;
    double delay;
    double elapsed = 0;
    bool held = false;
    bool dead = false;
};

Tweener::~Tweener() { killAll(); }

TweenId Tweener::to(const std::shared_ptr<DisplayObject>& target, double seconds, TweenVars vars) {
    if (!target) return 0;
    auto t = std::make_shared<Tween>();
    t->id = nextId_++;
    t->owner = target;
    t->target = target;
    // A negative time counts as 0, which completes on the first step after the delay.
    t->duration = std::max(0.0, seconds);
    t->delay = std::max(0.0, vars.delay);
    t->ease = vars.ease;
    for (auto [prop, value] : vars.to) {
        std::vector<TweenProp> parts{prop};
        // Split in two so that a later tween of ScaleX alone can take over that half and leave
        // ScaleY running.
        if (prop == TweenProp::Scale) parts = {TweenProp::ScaleX, TweenProp::ScaleY};
        for (auto p : parts) {
            // When a property is listed twice, the later end replaces the earlier one.
            std::erase_if(t->tracks, [p](const Tween::Track& k) { return k.prop == p; });
            // The 0 is a placeholder; the start value is read from the target when the tween
            // starts.
            t->tracks.push_back({p, 0, value});
            t->props |= bit(p);
        }
    }
    if (!vars.curve.empty()) {
        t->curvePoints = std::move(vars.curve);
        t->props |= kCurveBits;
        t->orient = shared(std::move(vars.orient));
    }
    t->onUpdate = shared(std::move(vars.onUpdate));
    t->onComplete = std::move(vars.onComplete);
    tweens_.push_back(t);
    return t->id;
}

TweenId Tweener::tweenValue(std::weak_ptr<const void> owner, float from, float to, double seconds, Ease ease,
                            std::function<void(float)> apply, std::function<void()> onComplete) {
    auto t = std::make_shared<Tween>();
    t->id = nextId_++;
    // No target and no property bits are set, so takeovers pass value tweens by.
    t->owner = std::move(owner);
    t->duration = std::max(0.0, seconds);
    t->delay = 0;
    t->ease = ease;
    t->from = from;
    t->to = to;
    t->apply = shared(std::move(apply));
    t->onComplete = std::move(onComplete);
    tweens_.push_back(t);
    return t->id;
}

TweenId Tweener::delayedCall(double seconds, std::function<void()> fn, std::weak_ptr<const void> owner,
                             std::string tag) {
    auto c = std::make_shared<Call>();
    c->id = nextId_++;
    c->owner = std::move(owner);
    c->fn = std::move(fn);
    c->tag = std::move(tag);
    c->delay = std::max(0.0, seconds);
    calls_.push_back(c);
    return c->id;
}

void Tweener::kill(TweenId id) {
    // Tweens and calls draw ids from one counter, so an id matches at most one record across both
    // lists.
    auto byId = [id](const auto& e) { return e.id == id; };
    end(extract(tweens_, byId), extract(calls_, byId));
}

void Tweener::killTweensOf(const DisplayObject* target) {
    if (!target) return;
    std::weak_ptr<const void> key = target->weak_from_this();
    // An object that no shared pointer manages gives an empty key, which would otherwise match
    // value tweens created without an owner.
    if (noOwner(key)) return;
    end(extract(tweens_, [&](const Tween& t) { return sameOwner(t.owner, key); }), {});
}

void Tweener::killDelayedCallsTo(std::string_view tag, const std::weak_ptr<const void>& owner) {
    if (tag.empty()) return;
    bool anyOwner = noOwner(owner);
    end({}, extract(calls_,
                    [&](const Call& c) { return c.tag == tag && (anyOwner || sameOwner(c.owner, owner)); }));
}

// Repeats because releasing callbacks can run destructors that add new entries. Each round empties
// the lists before ending what they held.
void Tweener::killAll() {
    while (!tweens_.empty() || !calls_.empty()) end(std::exchange(tweens_, {}), std::exchange(calls_, {}));
}

void Tweener::pauseAll() {
    for (auto& t : tweens_) t->held = true;
    for (auto& c : calls_) c->held = true;
}

void Tweener::resumeAll() {
    for (auto& t : tweens_) t->held = false;
    for (auto& c : calls_) c->held = false;
}

bool Tweener::isActive(TweenId id) const {
    auto byId = [id](const auto& e) { return e->id == id; };
    return std::any_of(tweens_.begin(), tweens_.end(), byId) ||
           std::any_of(calls_.begin(), calls_.end(), byId);
}

void Tweener::advance(double seconds) {
    // What callbacks start now waits for the next advance; what they end is skipped.
    auto tweens = tweens_;
    // The copied pointers also keep a record alive while its own callback removes it.
    auto calls = calls_;
    for (auto& t : tweens) {
        if (t->dead) continue;
        if (t->owner.expired())
            remove(*t);
        else if (!t->held)
            step(*t, seconds);
    }
    for (auto& c : calls) {
        if (c->dead) continue;
        // Holding the owner locked keeps it alive until its call has returned.
        auto owner = c->owner.lock();
        if (!owner) {
            remove(*c);
            continue;
        }
        if (c->held) continue;
        c->elapsed += seconds;
        // Ten steps of 0.1 add up to slightly less than 1, yet a delay of 1 is due on the tenth.
        if (c->elapsed < c->delay - kEpsilon) continue;
        // Taken out first, because removal clears the stored function. By the time it runs, the
        // call no longer counts as active.
        auto fn = std::move(c->fn);
        remove(*c);
        if (fn) fn();
    }
}

void Tweener::step(Tween& t, double seconds) {
    // Both locks last for the whole step, so a callback that drops the last outside reference
    // can't destroy the target midway.
    auto owner = t.owner.lock();
    auto target = t.target.lock();
    if (!owner) {
        remove(t);
        return;
    }
    // Counts the delay too, so time beyond it isn't lost: with delay 0.5 and duration 1, a first
    // step of 0.75 lands at progress 0.25.
    t.elapsed += seconds;
    if (t.elapsed < t.delay - kEpsilon) return;
    if (!t.started) {
        start(t, target.get());
        // Taking over properties releases other tweens' callbacks, whose destructors may end this
        // one.
        if (t.dead) return;
    }
    // Stays 1 once the time is up, which also keeps a zero duration from being divided by.
    double p = 1;
    if (t.elapsed < t.delay + t.duration - kEpsilon)
        p = std::clamp((t.elapsed - t.delay) / t.duration, 0.0, 1.0);
    double e = applyEase(t.ease, p);
    if (target) {
        for (auto& k : t.tracks)
            if (t.props & bit(k.prop)) set(*target, k.prop, lerp(k.from, k.to, e));
        // Written after the tracks, so the curve wins over a separate X or Y end in the same
        // tween. The two axes are checked singly because a later tween may have taken just one.
        if (t.curve && (t.props & kCurveBits)) {
            Point q = t.curve->at(e);
            if (t.props & bit(TweenProp::X)) target->x = q.x;
            if (t.props & bit(TweenProp::Y)) target->y = q.y;
            auto heading = t.curve->heading(e);
            if (auto orient = t.orient; orient && heading) (*orient)(*heading);
        }
    } else if (auto apply = t.apply) {
        (*apply)(lerp(t.from, t.to, e));
    }
    // A callback above may have ended this tween, in which case neither update nor completion may
    // follow.
    if (t.dead) return;
    if (auto update = t.onUpdate) (*update)();
    if (t.dead || p < 1) return;
    // Moved out before removal clears it. The completion then runs with this tween already gone
    // from the list and can start a successor.
    auto done = std::move(t.onComplete);
    remove(t);
    if (done) done();
}

void Tweener::start(Tween& t, DisplayObject* target) {
    t.started = true;
    if (!target) return;
    // Read now rather than at creation, so changes made during the delay are respected.
    for (auto& k : t.tracks) k.from = get(*target, k.prop);
    if (!t.curvePoints.empty()) {
        std::vector<Point> points{{target->x, target->y}};
        points.insert(points.end(), t.curvePoints.begin(), t.curvePoints.end());
        t.curve.emplace(points);
        t.curvePoints.clear();
    }
    takeOver(t);
}

void Tweener::takeOver(const Tween& later) {
    if (!later.props) return;
    for (auto& u : tweens_) {
        // Tweens still waiting out their delay are left alone; they do their own taking over when
        // they start.
        if (u.get() == &later || !u->started || u->dead || !u->props || !sameOwner(u->owner, later.owner))
            continue;
        // A running tween of X and Y (3) that meets a later one of Y (2) keeps 1 and goes on
        // moving X.
        u->props &= ~later.props;
        if (!u->props) u->dead = true;
    }
    end(extract(tweens_, [](const Tween& u) { return u.dead; }), {});
}

void Tweener::remove(const Tween& tween) {
    // Matches by address. An advance holds its own pointer to the record, so the reference stays
    // valid after the removal.
    end(extract(tweens_, [&](const Tween& t) { return &t == &tween; }), {});
}

void Tweener::remove(const Call& call) {
    end({}, extract(calls_, [&](const Call& c) { return &c == &call; }));
}

void Tweener::end(const std::vector<std::shared_ptr<Tween>>& tweens,
                  const std::vector<std::shared_ptr<Call>>& calls) {
    // All records are marked before the first release, so code run by a destructor can't find one
    // that is ended but still looks alive.
    for (auto& t : tweens) t->dead = true;
    for (auto& c : calls) c->dead = true;
    // Letting go of the callbacks may run destructors that start or end tweens; the lists are
    // already consistent, so that is safe.
    for (auto& t : tweens) t->release();
    for (auto& c : calls) c->fn = nullptr;
}

}  // namespace bw
