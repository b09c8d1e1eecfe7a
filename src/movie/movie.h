// A keyframe movie: one movie symbol of an animation library played as a timeline of frames. The
// framework's clock advances it by the seconds of each display frame. Besides plain playback it runs
// the game's label controls: endless loops between a label and its partner label ("run" to
// "run_stop"), a one-shot range followed by a loop, and one-shot ranges that call back when named
// labels are passed and when the range ends.
//
// Its children are the displays of its layers; the shown display of a layer bears the layer's name.
// The game may remove, reorder or reparent those displays: a layer then leaves a display that is no
// longer its movie's child alone (it neither places, renames nor re-adds it) and takes it up again if
// the game puts it back into the movie.
#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/container.h"
#include "engine/juggler.h"
#include "movie/label_signal.h"
#include "movie/library_data.h"
#include "movie/movie_layer.h"

namespace bw {

class AnimationLibrary;

class MovieError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A frame number or a label text.
using MoviePosition = std::variant<int, std::string>;

// The argument list that a caller hands to a callback play.
using MovieArgs = std::vector<std::any>;
// What a callback receives: the argument list (none when the caller gave none) or, for the fire
// callback of playAndCallFunctionLabel, the passed label.
using MovieCallbackArg = std::variant<std::monostate, MovieArgs, std::string>;
using MovieCallback = std::function<void(const MovieCallbackArg&)>;

class Movie : public Container, public Animatable {
public:
    static constexpr std::string_view FIRST_FRAME = kFirstFrameLabel;
    static constexpr std::string_view LAST_FRAME = kLastFrameLabel;
    static constexpr int NO_FRAME = -1;
    enum PlayState : std::int32_t { STOPPED = 0, PLAYING_CHILDREN_ONLY = 1, PLAYING = 2 };

    // Built by the library, which makes the layers' displays from `symbol`.
    Movie(std::shared_ptr<const MovieSymbol> symbol, double frameRate, AnimationLibrary& library);
    ~Movie() override;

    // Scratch values for callers: the run's pause keeps the previous play state in tmpInt; screens
    // attach their records to buttons and cards in tmpObj.
    std::int32_t tmpInt = 0;
    std::any tmpObj;

    LabelSignal labelPassed;

    // Shows the frame at once and announces its labels; the play state and stop frame stay.
    Movie& goTo(const MoviePosition& position);
    Movie& stop();
    // Plays, or stays stopped when the current frame is the stop frame.
    Movie& play();
    Movie& playTo(const MoviePosition& position);
    Movie& playOnce();
    // Holds its own frame while the nested movies play on.
    Movie& playChildrenOnly();
    // Returns the previous state.
    PlayState setState(PlayState state);
    PlayState state() const { return _state; }

    std::int32_t numFrames() const { return _numFrames; }
    std::int32_t currentFrame() const { return _frame; }
    double frameRate() const { return _frameRate; }

    void loopBetweenFrames(std::string fromFrame, std::string toFrame);
    void stopLoopingBetweenFrames();
    void playThenLoop(std::string fromFrame, std::string toFrame, std::string loopFromFrame,
                      std::string loopToFrame);
    void playLabelToFunc(std::string fromFrame, std::string toFrame, MovieCallback endFunc,
                         std::optional<MovieArgs> endFuncParam = std::nullopt);
    void playAndCallFunction(std::string fromFrame, std::string toFrame,
                             std::vector<std::string> fireLabelArr, MovieCallback fireFunc,
                             MovieCallback endFunc, std::optional<MovieArgs> endFuncParam = std::nullopt);
    void playAndCallFunctionLabel(std::string fromFrame, std::string toFrame,
                                  std::vector<std::string> fireLabelArr, MovieCallback fireFunc,
                                  MovieCallback endFunc,
                                  std::optional<MovieArgs> endFuncParam = std::nullopt);
    // Ends every pending callback play without calling it: disconnects the callback steps and forgets
    // the fire and end callbacks, so a replacing attack or a death leaves no strike or end pending.
    void dropCallbacks();

    // What the layers currently show, in `targetSpace`.
    Rect getBounds(const DisplayObject* targetSpace) const override;
    Rect getBounds(const DisplayObject* targetSpace, Rect& resultRect) const;

    void advanceTime(double dt) override;
    // Also drops the label connections and callbacks, which may hold their callers.
    void dispose() override;

    int frameOf(const MoviePosition& position) const;

private:
    friend class MovieLayer;
    void startAsNested();
    void updateFrame(int frame, double dt, bool isGoTo);
    void announce(int from, int count);
    void callbackPlay(std::string fromFrame, std::string toFrame, const LabelSignal::StepPtr& step);
    // The two plays with fire labels; `step` tells whether the fire callback gets the label.
    void firePlay(std::string fromFrame, std::string toFrame, std::vector<std::string> fireLabelArr,
                  MovieCallback fireFunc, MovieCallback endFunc, std::optional<MovieArgs> endFuncParam,
                  const LabelSignal::StepPtr& step);
    void callbackStep(const LabelSignal::StepPtr& self, const std::string& label, bool fireWithLabel);

    std::string _loopToFrame, _loopFromFrame;
    std::string _playToFrame;
    MovieCallback _fireFnc;
    MovieCallback _endFnc;
    std::optional<MovieArgs> _endFncParam;
    std::optional<std::vector<std::string>> _fireLabelArr;
    bool _isUpdatingFrame = false;
    std::int32_t _pendingFrame = NO_FRAME;
    std::int32_t _frame = NO_FRAME;
    std::int32_t _stopFrame = NO_FRAME;
    PlayState _state = PLAYING;
    double _playTime = 0;
    double _duration = 0;
    std::vector<MovieLayer> _layers;
    std::int32_t _numFrames = 0;
    double _frameRate = 30;
    std::shared_ptr<const MovieSymbol> _symbol;  // holds the shared label table and keyframes
    const LabelTable& _labels;
    bool _skipAdvanceTime = false;

    // The label steps; they live in this movie's own signal and end with it.
    LabelSignal::StepPtr _loopBetweenFramesStep;
    LabelSignal::StepPtr _playThenLoopStep;
    LabelSignal::StepPtr _playFireBossStep;
    LabelSignal::StepPtr _playLabel;
};

using MoviePtr = std::shared_ptr<Movie>;

}  // namespace bw
