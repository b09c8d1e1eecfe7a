/*
 * Turns clock time and go-tos into frame changes, and frame changes into label deliveries that
 * drive the loops and callbacks. advanceTime and goTo both lead to updateFrame, which draws the
 * layers, stores the new frame and then announces the labels passed. The label controls are steps
 * connected to labelPassed; they compare a delivered label with _playToFrame, _loopToFrame or the
 * fire list and may call goTo or playTo during the delivery. Such a nested go-to is only queued in
 * _pendingFrame, and updateFrame carries it out once the announcement has returned.
 */
#include "movie/movie.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "movie/animation_library.h"

namespace bw {

namespace {
// A frame start n / rate times rate may come out a hair below n; this keeps it on frame n.
constexpr double kFrameEpsilon = 1e-6;
// Go-tos asked for by the labels of the frame that an earlier go-to announced, one after another.
constexpr int kMaxChainedGoTos = 64;

int frameAtTime(double seconds, double frameRate) {
    return static_cast<int>(std::floor(seconds * frameRate + kFrameEpsilon));
}
}  // namespace

// _symbol is declared before _labels, so it is already set when the label reference is bound to
// it; the parameter has been moved from by then. The symbol needs at least one layer, and a
// flipbook in front makes the movie use that layer alone.
Movie::Movie(std::shared_ptr<const MovieSymbol> symbol, double frameRate, AnimationLibrary& library)
    : _frameRate(frameRate), _symbol(std::move(symbol)), _labels(_symbol->labels) {
    name = _symbol->data.id;
    const auto& layers = _symbol->data.layers;
    std::size_t used = layers.front().flipbook ? 1 : layers.size();
    _layers.reserve(used);
    for (std::size_t i = 0; i < used; ++i) _layers.emplace_back(layers[i], *this, library);
    _numFrames = movieFrameCount(_symbol->data);
    _duration = _numFrames / _frameRate;

    // Reaching the end label starts the loop afresh. The step is taken off first because
    // loopBetweenFrames connects it again.
    _loopBetweenFramesStep = LabelSignal::makeStep([this](const std::string& label) {
        if (label != _loopToFrame) return;
        labelPassed.disconnect(_loopBetweenFramesStep);
        loopBetweenFrames(_loopFromFrame, _loopToFrame);
    });
    _playThenLoopStep = LabelSignal::makeStep([this](const std::string& label) {
        if (label != _playToFrame) return;
        labelPassed.disconnect(_playThenLoopStep);
        loopBetweenFrames(_loopFromFrame, _loopToFrame);
    });
    _playFireBossStep = LabelSignal::makeStep(
        [this](const std::string& label) { callbackStep(_playFireBossStep, label, false); });
    _playLabel =
        LabelSignal::makeStep([this](const std::string& label) { callbackStep(_playLabel, label, true); });

    // Comes last because it draws the layers and needs the frame count and duration. _frame is
    // still NO_FRAME, so frame 0 counts as a change and is drawn.
    goTo(0);
}

Movie::~Movie() = default;

int Movie::frameOf(const MoviePosition& position) const {
    if (const int* frame = std::get_if<int>(&position)) {
        if (*frame < 0 || *frame >= _numFrames)
            throw MovieError(fmt::format("Invalid frame [frame={} validRange=0-{}]", *frame, _numFrames - 1));
        return *frame;
    }
    const std::string& label = std::get<std::string>(position);
    // A label that stands on several frames means the first of them.
    for (int f = 0; f < _numFrames; ++f)
        if (std::find(_labels[f].begin(), _labels[f].end(), label) != _labels[f].end()) return f;
    throw MovieError(fmt::format("No such label '{}'", label));
}

Movie& Movie::goTo(const MoviePosition& position) {
    updateFrame(frameOf(position), 0, true);
    return *this;
}

Movie& Movie::stop() {
    _state = STOPPED;
    return *this;
}

// The stop frame of an earlier playTo still counts: after playTo(5) and goTo(2), play() stops at 5
// again.
Movie& Movie::play() {
    _state = _frame == _stopFrame ? STOPPED : PLAYING;
    return *this;
}

Movie& Movie::playTo(const MoviePosition& position) {
    _stopFrame = frameOf(position);
    return play();
}

Movie& Movie::playOnce() { return playTo(std::string(LAST_FRAME)); }

Movie& Movie::playChildrenOnly() {
    _state = PLAYING_CHILDREN_ONLY;
    return *this;
}

Movie::PlayState Movie::setState(PlayState state) {
    PlayState previous = _state;
    _state = state;
    return previous;
}

// Called by the parent's layer while the parent draws. The parent's advanceTime then hands the
// same dt to its nested movies, so one advance is skipped to let frame 0 show for a whole display
// frame.
void Movie::startAsNested() {
    goTo(0);
    _skipAdvanceTime = true;
}

void Movie::advanceTime(double dt) {
    if (dt < 0) throw MovieError(fmt::format("Invalid time [dt={}]", dt));
    if (_skipAdvanceTime) {
        _skipAdvanceTime = false;
        return;
    }
    if (_state == STOPPED) return;
    auto keep = weak_from_this().lock();  // a callback may let go of this movie
    if (_state == PLAYING && _numFrames > 1) {
        _playTime += dt;
        double unwrapped = _playTime;
        if (_playTime >= _duration) _playTime = std::fmod(_playTime, _duration);
        // The epsilon can lift a time just short of the end onto a frame too many: with 10 frames,
        // 9.9999995 floors to 10, and the clamp brings it back to 9.
        int frame = std::clamp(frameAtTime(_playTime, _frameRate), 0, _numFrames - 1);
        if (_stopFrame != NO_FRAME) {
            // Both distances are counted forward from the current frame, across the end if need
            // be. With 10 frames at 30 a second, frame 8 and stop frame 2, remaining is 10 - 8 + 2
            // = 4; an unwrapped time of 0.4 s is frame 12, so elapsed is 4 and the movie stops.
            int remaining = _frame <= _stopFrame ? _stopFrame - _frame : _numFrames - _frame + _stopFrame;
            int elapsed = frameAtTime(unwrapped, _frameRate) - _frame;
            if (elapsed >= remaining) {
                // Set before updateFrame, so that a label step on the stop frame can set PLAYING
                // again; set afterwards, it would end every loop at its first pass.
                _state = STOPPED;
                frame = _stopFrame;
            }
        }
        updateFrame(frame, dt, false);
    }
    // A movie that stopped on this advance (its stop frame, or a label step) holds its nested movies.
    if (_state == STOPPED) return;
    for (auto& layer : _layers) layer.advanceNested(dt);
}

void Movie::updateFrame(int frame, double dt, bool isGoTo) {
    if (frame < 0 || frame >= _numFrames)
        throw MovieError(fmt::format("Invalid frame [frame={} validRange=0-{}]", frame, _numFrames - 1));
    // A go-to from a label callback lands here. Only the latest one is kept, and its frame is not
    // yet drawn when goTo returns.
    if (_isUpdatingFrame) {
        _pendingFrame = frame;
        return;
    }
    // Label callbacks may release the last outside owner. During construction no owner exists yet
    // and this is simply null.
    auto keep = weak_from_this().lock();
    for (int hops = 0;; ++hops) {
        if (hops > kMaxChainedGoTos)
            throw MovieError(
                fmt::format("{}: go-tos from labels chain without end at frame {}", name, frame));
        _pendingFrame = NO_FRAME;
        _isUpdatingFrame = true;
        // An advance of a whole duration or more is a wrap even when it lands on the same or a
        // later frame. Layers search their keyframes forward only, so they must hear of a wrap
        // before they draw.
        bool wrapped = dt >= _duration || frame < _frame;
        if (frame != _frame) {
            if (wrapped)
                for (auto& layer : _layers) layer.loopedNotice();
            for (auto& layer : _layers) layer.drawFrame(frame);
        }
        if (isGoTo) _playTime = frame / _frameRate;
        int old = _frame;
        // Stored before the labels go out, so that callbacks see the new frame as the current one.
        _frame = frame;
        try {
            // A go-to announces its target frame alone, while an advance announces each frame it
            // passed. With 10 frames, going from 8 to 1 starts at 9 and counts 1 - 8 + 10 = 3
            // frames: 9, 0 and 1.
            if (isGoTo)
                announce(frame, 1);
            else
                announce((old + 1) % _numFrames, frame - old + (wrapped ? _numFrames : 0));
        } catch (...) {
            // Left set, this flag would make later frame changes queue up without ever being
            // drawn.
            _isUpdatingFrame = false;
            _pendingFrame = NO_FRAME;
            throw;
        }
        _isUpdatingFrame = false;
        if (_pendingFrame == NO_FRAME) return;
        frame = _pendingFrame;
        // The elapsed time has been dealt with; the queued frame runs as a plain go-to.
        dt = 0;
        isGoTo = true;
    }
}

// Ends at the first label whose callback queues a go-to; the remaining labels of that frame and of
// the frames after it are not delivered.
void Movie::announce(int from, int count) {
    for (int i = 0, f = from; i < count; ++i, f = (f + 1) % _numFrames) {
        for (const auto& label : _labels[f]) {
            labelPassed.deliver(label);
            if (_pendingFrame != NO_FRAME) return;
        }
    }
}

void Movie::loopBetweenFrames(std::string fromFrame, std::string toFrame) {
    _loopToFrame = toFrame;
    _loopFromFrame = fromFrame;
    goTo(fromFrame);
    labelPassed.connect(_loopBetweenFramesStep);
    playTo(toFrame);
    // When a label step calls this, goTo is only queued and _frame is still the stop frame, so
    // play() inside playTo has just chosen STOPPED. Without this line the loop would halt after
    // one pass.
    _state = PLAYING;
}

void Movie::stopLoopingBetweenFrames() {
    stop();
    _loopToFrame.clear();
    _loopFromFrame.clear();
    _playToFrame.clear();
    labelPassed.disconnect(_loopBetweenFramesStep);
    labelPassed.disconnect(_playThenLoopStep);
}

void Movie::playThenLoop(std::string fromFrame, std::string toFrame, std::string loopFromFrame,
                         std::string loopToFrame) {
    // Must precede the assignments below, since it clears the same three fields.
    stopLoopingBetweenFrames();
    _playToFrame = toFrame;
    _loopToFrame = std::move(loopToFrame);
    _loopFromFrame = std::move(loopFromFrame);
    goTo(fromFrame);
    labelPassed.connect(_playThenLoopStep);
    playTo(toFrame);
    _state = PLAYING;
}

void Movie::callbackPlay(std::string fromFrame, std::string toFrame, const LabelSignal::StepPtr& step) {
    _playToFrame = toFrame;
    // Outside a label delivery this go-to announces the start frame before the step is connected,
    // so fire labels on that frame are not heard. Inside a delivery it is queued, and the step
    // does hear them.
    goTo(fromFrame);
    labelPassed.connect(step);
    playTo(toFrame);
    _state = PLAYING;
}

void Movie::playLabelToFunc(std::string fromFrame, std::string toFrame, MovieCallback endFunc,
                            std::optional<MovieArgs> endFuncParam) {
    stopLoopingBetweenFrames();
    _endFnc = std::move(endFunc);
    _endFncParam = std::move(endFuncParam);
    callbackPlay(std::move(fromFrame), std::move(toFrame), _playFireBossStep);
}

void Movie::playAndCallFunction(std::string fromFrame, std::string toFrame,
                                std::vector<std::string> fireLabelArr, MovieCallback fireFunc,
                                MovieCallback endFunc, std::optional<MovieArgs> endFuncParam) {
    firePlay(std::move(fromFrame), std::move(toFrame), std::move(fireLabelArr), std::move(fireFunc),
             std::move(endFunc), std::move(endFuncParam), _playFireBossStep);
}

void Movie::playAndCallFunctionLabel(std::string fromFrame, std::string toFrame,
                                     std::vector<std::string> fireLabelArr, MovieCallback fireFunc,
                                     MovieCallback endFunc, std::optional<MovieArgs> endFuncParam) {
    firePlay(std::move(fromFrame), std::move(toFrame), std::move(fireLabelArr), std::move(fireFunc),
             std::move(endFunc), std::move(endFuncParam), _playLabel);
}

void Movie::firePlay(std::string fromFrame, std::string toFrame, std::vector<std::string> fireLabelArr,
                     MovieCallback fireFunc, MovieCallback endFunc, std::optional<MovieArgs> endFuncParam,
                     const LabelSignal::StepPtr& step) {
    stopLoopingBetweenFrames();
    _endFnc = std::move(endFunc);
    _endFncParam = std::move(endFuncParam);
    _fireFnc = std::move(fireFunc);
    _fireLabelArr = std::move(fireLabelArr);
    callbackPlay(std::move(fromFrame), std::move(toFrame), step);
}

void Movie::callbackStep(const LabelSignal::StepPtr& self, const std::string& label, bool fireWithLabel) {
    // Copies: a callback may start another callback play, which replaces these fields.
    MovieCallbackArg param;
    if (_endFncParam) param = *_endFncParam;
    if (label == _playToFrame) {
        // The step is off and the movie stopped before the end callback runs, so a new play
        // started by that callback keeps its own step and state. The end label returns here and
        // never reaches the fire list.
        labelPassed.disconnect(self);
        stop();
        if (MovieCallback end = _endFnc) end(param);
        return;
    }
    if (!_fireLabelArr) return;
    std::vector<std::string> fireLabels = *_fireLabelArr;
    MovieCallback fire = _fireFnc;
    // A label listed twice fires twice.
    for (const auto& entry : fireLabels) {
        if (entry != label || !fire) continue;
        if (fireWithLabel)
            fire(MovieCallbackArg(label));
        else
            fire(param);
    }
}

void Movie::dropCallbacks() {
    labelPassed.disconnect(_playFireBossStep);
    labelPassed.disconnect(_playLabel);
    _fireFnc = nullptr;
    _endFnc = nullptr;
    _endFncParam.reset();
    _fireLabelArr.reset();
}

Rect Movie::getBounds(const DisplayObject* targetSpace) const {
    Rect result;
    bool any = false;
    for (const auto& layer : _layers) {
        const DisplayObject* shown = layer.symbolDisplay();
        if (!shown) continue;
        Rect b = shown->getBounds(targetSpace);
        if (b.empty()) continue;
        if (any) {
            result.unite(b);
        } else {
            result = b;
            any = true;
        }
    }
    // With nothing to measure, the result is an empty box at the movie's own origin, expressed in
    // the target space.
    if (!any) {
        Point origin = transformationMatrixTo(targetSpace).apply({0, 0});
        result = {origin.x, origin.y, 0, 0};
    }
    return result;
}

Rect Movie::getBounds(const DisplayObject* targetSpace, Rect& resultRect) const {
    resultRect = getBounds(targetSpace);
    return resultRect;
}

void Movie::dispose() {
    stop();
    dropCallbacks();
    labelPassed.disconnectAll();
    Container::dispose();
}

}  // namespace bw
