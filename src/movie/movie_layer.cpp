/*
 * Picks the keyframe for a frame, switches to that keyframe's display and sets its placement. The
 * movie calls loopedNotice before drawFrame when it wraps or jumps back, and advanceNested after
 * the frame change. The owned check guards each change to a display already in use.
 */
#include "movie/movie_layer.h"

#include "engine/container.h"
#include "movie/animation_library.h"
#include "movie/movie.h"

namespace bw {

MovieLayer::MovieLayer(const LayerData& data, Movie& movie, AnimationLibrary& library)
    : data_(&data), movie_(&movie), numFrames_(data.numFrames()) {
    if (!data.flipbook && !data.showsAnySymbol()) {
        fixed_ = true;
        current_ = std::make_shared<Container>();
        current_->name = data.name;
        movie.addChild(current_);
        return;
    }
    const auto& keyframes = data.keyframes;
    for (std::size_t i = 0; i < keyframes.size(); ++i) {
        // Only neighbours are compared: symbols A, A, B, A give three displays, the last A having
        // its own. The shared entry is pushed again so that displays_ keeps the same indexes as
        // the keyframes.
        if (i > 0 && keyframes[i].ref == keyframes[i - 1].ref) {
            displays_.push_back(displays_.back());
            continue;
        }
        DisplayPtr d =
            keyframes[i].ref ? library.createDisplay(*keyframes[i].ref) : std::make_shared<Container>();
        d->name.clear();
        d->visible = false;
        movie.addChild(d);
        displays_.push_back(std::move(d));
    }
    current_ = displays_.front();
    current_->visible = true;
    current_->name = data.name;
}

bool MovieLayer::owned(const DisplayPtr& display) const { return display && display->parent() == movie_; }

void MovieLayer::drawFrame(int frame) {
    if (fixed_) return;
    if (frame >= numFrames_) {
        // The layer is shorter than its movie. A later draw in range sets the visibility again
        // through place.
        if (owned(current_)) current_->visible = false;
        keyframe_ = static_cast<int>(displays_.size()) - 1;
        return;
    }
    if (searchFromStart_) {
        keyframe_ = 0;
        searchFromStart_ = false;
    }
    const auto& keyframes = data_->keyframes;
    // Moves forward only. With keyframes at 0, 5 and 12, frame 7 stops at the second; going back
    // to frame 3 needs the search restarted from 0.
    while (keyframe_ + 1 < static_cast<int>(keyframes.size()) && keyframes[keyframe_ + 1].index <= frame)
        ++keyframe_;

    const DisplayPtr& next = displays_[keyframe_];
    if (next != current_) {
        if (owned(current_)) {
            current_->visible = false;
            current_->name.clear();
        }
        current_ = next;
        if (owned(current_)) {
            current_->name = data_->name;
            // A nested movie restarts only when the display changes, so it plays on across
            // neighbouring keyframes that share it.
            if (auto* nested = dynamic_cast<Movie*>(current_.get())) nested->startAsNested();
        }
    }
    if (owned(current_)) place(*current_, frame);
}

void MovieLayer::place(DisplayObject& d, int frame) const {
    const auto& keyframes = data_->keyframes;
    const KeyframeData& k = keyframes[keyframe_];
    bool last = keyframe_ + 1 == static_cast<int>(keyframes.size());
    // The last keyframe has no successor to mix with, so it is tested before the next one is read.
    if (last || frame == k.index || !k.tweened) {
        d.x = k.loc.x;
        d.y = k.loc.y;
        d.scaleX = k.scale.x;
        d.scaleY = k.scale.y;
        d.skewX = k.skew.x;
        d.skewY = k.skew.y;
        d.alpha = k.alpha;
    } else {
        const KeyframeData& n = keyframes[keyframe_ + 1];
        // For a keyframe at 10 lasting 10 frames, frame 15 gives 0.5 before easing. Pivot and
        // visibility are not mixed.
        float t = easeFraction(float(frame - k.index) / float(k.duration), k.ease);
        auto mix = [t](float a, float b) { return a + t * (b - a); };
        d.x = mix(k.loc.x, n.loc.x);
        d.y = mix(k.loc.y, n.loc.y);
        d.scaleX = mix(k.scale.x, n.scale.x);
        d.scaleY = mix(k.scale.y, n.scale.y);
        d.skewX = mix(k.skew.x, n.skew.x);
        d.skewY = mix(k.skew.y, n.skew.y);
        d.alpha = mix(k.alpha, n.alpha);
    }
    d.pivotX = k.pivot.x;
    d.pivotY = k.pivot.y;
    d.visible = k.visible;
}

void MovieLayer::advanceNested(double dt) {
    if (!owned(current_)) return;
    // The cast yields a shared pointer, which keeps the nested movie alive while its callbacks
    // run.
    if (auto nested = std::dynamic_pointer_cast<Movie>(current_)) nested->advanceTime(dt);
}

const DisplayObject* MovieLayer::symbolDisplay() const {
    if (fixed_ || !data_->keyframes[keyframe_].ref || !owned(current_)) return nullptr;
    return current_.get();
}

}  // namespace bw
