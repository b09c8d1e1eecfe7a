// Movie playback: frames, labels, loops, callback plays, nested movies, bounds and the clock.
#include <gtest/gtest.h>

#include "engine/stage.h"
#include "movie/fixture_library.h"
#include "movie/movie.h"
#include "movie/movie_creator.h"

namespace bw::test {
namespace {

const std::string kFirst(Movie::FIRST_FRAME), kLast(Movie::LAST_FRAME);

// "timeline", 10 frames at 10 a second:
//   0 [first, run]  2 [mid]  3 [fire1]  5 [run_stop]  7 [end, late]  9 [last]
Json fixtureMovies() {
    // Layer "a" lasts 2 + 3 + 2 + 3 frames and layer "b" 3 + 4 + 3, ten each; tests rely on these
    // frame numbers.
    Json timeline = movie(
        "timeline",
        Json::array({
            layer("a", Json::array({kf(0, 2, {{"label", "run"}}), kf(2, 3, {{"label", "mid"}}),
                                    kf(5, 2, {{"label", "run_stop"}}), kf(7, 3, {{"label", "end"}})})),
            layer("b",
                  Json::array({kf(0, 3), kf(3, 4, {{"label", "fire1"}}), kf(7, 3, {{"label", "late"}})})),
        }));
    // A nested timeline comes into view on frame 2 and stays, moved, from frame 4.
    Json parent =
        movie("parent",
              Json::array({layer("kid", Json::array({kf(0, 2), kf(2, 2, {{"ref", "timeline"}}),
                                                     kf(4, 2, {{"ref", "timeline"}, {"loc", {10, 0}}})}))}));
    // The first keyframe lasts four frames and eases toward the second, so frame 2 is exactly half
    // way. Pivot and visibility differ between the two so that a test can see whether they are
    // blended.
    Json slide = movie(
        "slide",
        Json::array(
            {layer("p", Json::array({kf(0, 4, {{"ref", "dot"}, {"ease", 1}, {"alpha", 0}, {"pivot", {2, 3}}}),
                                     kf(4, 2, {{"ref", "dot"}, {"loc", {40, 0}}, {"visible", false}})}))}));
    // The same move as in "slide" but with tweening off, so the picture must keep its place until
    // frame 4.
    Json still = movie(
        "still", Json::array({layer("p", Json::array({kf(0, 4, {{"ref", "dot"}, {"tweened", false}}),
                                                      kf(4, 1, {{"ref", "dot"}, {"loc", {40, 0}}})}))}));
    // The picture's layer ends after two frames while the other keeps the movie running for four.
    Json shortLayer = movie("short", Json::array({layer("pic", Json::array({kf(0, 2, {{"ref", "box"}})})),
                                                  layer("long", Json::array({kf(0, 4)}))}));
    Json boxes = movie(
        "boxes",
        Json::array({
            layer("box", Json::array({kf(0, 1, {{"ref", "box"}, {"loc", {100, 50}}, {"pivot", {5, 5}}})})),
            layer("hit", Json::array({kf(0, 1)})),
            layer("dot", Json::array({kf(0, 1, {{"ref", "dot"}, {"loc", {-10, -20}}})})),
        }));
    Json empty = movie("empty", Json::array({layer("hit", Json::array({kf(0, 3)}))}));
    return Json::array({timeline, parent, slide, still, shortLayer, boxes, empty});
}

class MovieTest : public ::testing::Test {
protected:
    // Members are built in order and destroyed in reverse, so the GPU exists before the library
    // loads its texture and outlasts it.
    FakeGpu gpu;
    std::shared_ptr<AnimationLibrary> lib = loadLibrary(fixtureMovies(), gpu);
    std::vector<std::string> heard;

    MoviePtr make(const std::string& name) {
        auto m = lib->createMovie(name);
        // Connected before any advance, so `heard` collects each label in order, ahead of steps a
        // test connects later. The step captures the fixture, so a movie must not outlive it.
        m->labelPassed.connect(LabelSignal::makeStep([this](const std::string& l) { heard.push_back(l); }));
        return m;
    }
    static void frames(Movie& m, int n) {
        // At the fixture's frame rate of 10, a step of 0.1 seconds is one frame.
        for (int i = 0; i < n; ++i) m.advanceTime(0.1);
    }
};

TEST_F(MovieTest, ANewMovieLoopsItsWholeTimelineAndGoToKeepsItPlaying) {
    auto m = make("timeline");
    EXPECT_EQ(m->numFrames(), 10);
    EXPECT_EQ(m->currentFrame(), 0);
    frames(*m, 12);
    // Twelve steps over ten frames wrap once and end on frame 2.
    EXPECT_EQ(m->currentFrame(), 2);
    m->goTo(6);
    frames(*m, 1);
    EXPECT_EQ(m->currentFrame(), 7);
    EXPECT_EQ(m->state(), Movie::PLAYING);
}

TEST_F(MovieTest, PlayingToAFrameHoldsThereAndPlayOnTheStopFrameStaysStopped) {
    auto m = make("timeline");
    m->playTo("run_stop");
    frames(*m, 8);
    EXPECT_EQ(m->currentFrame(), 5);
    EXPECT_EQ(m->state(), Movie::STOPPED);
    // The movie is already on the frame it was told to stop at, so play() has nowhere to go and
    // leaves the state alone.
    m->play();
    EXPECT_EQ(m->state(), Movie::STOPPED);
    // The same rule at the end of the timeline: playOnce stops on the last frame, 9, which is
    // where goTo has just put it.
    m->goTo(9).playOnce();
    EXPECT_EQ(m->state(), Movie::STOPPED);
}

TEST_F(MovieTest, ALongAdvanceAnnouncesEveryFramePassedInOrderAcrossTheWrap) {
    auto m = make("timeline");
    m->goTo(6);
    heard.clear();
    // Six frames at once: 7, 8, 9, then 0, 1, 2. Frames 8 and 1 have no labels; "end" comes before
    // "late" on frame 7 because its layer comes first.
    m->advanceTime(0.6);
    EXPECT_EQ(m->currentFrame(), 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"end", "late", kLast, kFirst, "run", "mid"}));
}

TEST_F(MovieTest, AGoToFromALabelCutsTheAnnouncementShort) {
    auto m = make("timeline");
    // Runs after the recording step from make(), so "end" is noted before the jump is made.
    m->labelPassed.connect(LabelSignal::makeStep([&](const std::string& l) {
        if (l == "end") m->goTo("mid");
    }));
    m->goTo(6);
    heard.clear();
    m->advanceTime(0.3);
    // The advance would have crossed frames 7, 8 and 9. The jump drops "late", on the same frame
    // as "end", and the last-frame label, but announces "mid" at its target.
    EXPECT_EQ(heard, (std::vector<std::string>{"end", "mid"}));
    EXPECT_EQ(m->currentFrame(), 2);
    frames(*m, 1);
    EXPECT_EQ(m->currentFrame(), 3);  // plays on from the target
}

TEST_F(MovieTest, ALoopNeverHoldsItsEndFrame) {
    auto m = make("timeline");
    m->loopBetweenFrames("run", "run_stop");
    std::vector<int> seen;
    for (int i = 0; i < 12; ++i) {
        frames(*m, 1);
        seen.push_back(m->currentFrame());
        EXPECT_EQ(m->state(), Movie::PLAYING);
    }
    // "run" is frame 0 and "run_stop" frame 5. The step that would reach 5 shows 0 instead, so a
    // round takes five steps.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2}));

    m->stop();  // holds, but the loop stays armed
    frames(*m, 3);
    EXPECT_EQ(m->currentFrame(), 2);
    m->play();
    frames(*m, 3);
    // Play resumes from frame 2 through 3 and 4, then jumps to 0, which shows that stop() did not
    // clear the loop.
    EXPECT_EQ(m->currentFrame(), 0);
}

TEST_F(MovieTest, PlayThenLoopPlaysOnceThenLoops) {
    auto m = make("timeline");
    m->playThenLoop("mid", "end", "run", "run_stop");
    std::vector<int> seen;
    for (int i = 0; i < 8; ++i) {
        frames(*m, 1);
        seen.push_back(m->currentFrame());
    }
    // "mid" to "end" is frames 2 to 7: the fifth step would reach 7 but lands on 0, where the loop
    // from "run" to "run_stop" begins.
    EXPECT_EQ(seen, (std::vector<int>{3, 4, 5, 6, 0, 1, 2, 3}));
}

// Reads the first list item as an int; -1 means there was no list or an empty one. An item of
// another type makes any_cast throw.
int argOf(const MovieCallbackArg& a) {
    const auto* list = std::get_if<MovieArgs>(&a);
    return list && !list->empty() ? std::any_cast<int>(list->front()) : -1;
}

TEST_F(MovieTest, AnEndCallbackGetsTheListOrNone) {
    auto m = make("timeline");
    std::vector<int> got;
    m->playLabelToFunc(
        "run", "run_stop", [&](const MovieCallbackArg& a) { got.push_back(argOf(a)); }, MovieArgs{7});
    // Five steps reach the stop frame; the other four show that the callback does not run again
    // once the movie has stopped.
    frames(*m, 9);
    EXPECT_EQ(got, std::vector<int>{7});
    EXPECT_EQ(m->currentFrame(), 5);
    EXPECT_EQ(m->state(), Movie::STOPPED);

    bool none = false;
    // Played without a list, so the callback must get the monostate alternative rather than an
    // empty list. Frames 2 to 7 take five steps.
    m->playLabelToFunc("mid", "end",
                       [&](const MovieCallbackArg& a) { none = std::holds_alternative<std::monostate>(a); });
    frames(*m, 5);
    EXPECT_TRUE(none);
}

TEST_F(MovieTest, AFireCallbackOutlivesItsPlayAndFiresWithTheNewList) {
    auto m = make("timeline");
    std::vector<int> fired, ended;
    auto fire = [&](const MovieCallbackArg& a) { fired.push_back(argOf(a)); };
    auto end = [&](const MovieCallbackArg& a) { ended.push_back(argOf(a)); };
    m->playAndCallFunction("run", "run_stop", {"fire1"}, fire, end, MovieArgs{1});
    frames(*m, 6);
    // This play names no fire callback, yet the one from the first play runs again at frame 3, now
    // with the list {2}. The end callback runs once per play.
    m->playLabelToFunc("run", "run_stop", end, MovieArgs{2});
    frames(*m, 6);
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
    EXPECT_EQ(ended, (std::vector<int>{1, 2}));
}

TEST_F(MovieTest, ALabelFireCallbackGetsTheLabelOncePerListEntry) {
    auto m = make("timeline");
    std::vector<std::string> fired;
    // The order of the list does not matter: "mid" on frame 2 fires before "fire1" on frame 3, and
    // listing "fire1" twice makes it fire twice.
    m->playAndCallFunctionLabel(
        "run", "end", {"fire1", "mid", "fire1"},
        [&](const MovieCallbackArg& a) { fired.push_back(std::get<std::string>(a)); },
        [](const MovieCallbackArg&) {});
    frames(*m, 8);
    EXPECT_EQ(fired, (std::vector<std::string>{"mid", "fire1", "fire1"}));
}

TEST_F(MovieTest, ACallbackPlayStartedBeforeTheLastEndedDoublesUnlessDropped) {
    // Without dropping, the first play's callbacks stay beside the second's, so a single pass over
    // frames 3 and 5 counts two of each. Dropping first leaves one of each.
    struct Case {
        const char* what;
        bool drop;
        bool thenDie;
        int fires, ends;
    } cases[] = {
        {"replaced without dropping", false, false, 2, 2},
        {"replaced after dropping", true, false, 1, 1},
        {"cut by death", true, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto m = make("timeline");
        int fires = 0, ends = 0;
        auto fire = [&](const MovieCallbackArg&) { ++fires; };
        auto end = [&](const MovieCallbackArg&) { ++ends; };
        m->playAndCallFunction("run", "run_stop", {"fire1"}, fire, end);
        // One step leaves the movie on frame 1, before "fire1", so nothing has been counted when
        // the play is replaced.
        frames(*m, 1);
        if (c.drop) m->dropCallbacks();
        if (c.thenDie)
            m->goTo("end").playOnce();
        else
            m->playAndCallFunction("run", "run_stop", {"fire1"}, fire, end);
        frames(*m, 10);
        EXPECT_EQ(fires, c.fires);
        EXPECT_EQ(ends, c.ends);
    }
}

TEST_F(MovieTest, ACallbackMayLetGoOfItsMovie) {
    MoviePtr m = make("timeline");
    std::weak_ptr<Movie> weak = m;
    // The test's only owning pointer goes while advanceTime is still on the stack, so the movie
    // has to keep itself alive until that call ends.
    m->playLabelToFunc("run", "run_stop", [&](const MovieCallbackArg&) { m.reset(); });
    // Testing `m` before each step matters, as the callback empties it when frame 5 is reached.
    for (int i = 0; i < 10 && m; ++i) m->advanceTime(0.1);
    EXPECT_FALSE(m);
    // Shows that no callback or nested object still owns the movie, which a cycle of shared
    // pointers would cause.
    EXPECT_TRUE(weak.expired());
}

TEST_F(MovieTest, BadTimesFramesAndLabelsAreErrors) {
    auto m = make("timeline");
    // Catches MovieError only, so an exception of another type still fails the test; "no error"
    // marks a call that was accepted.
    auto message = [&](auto&& call) {
        try {
            call();
        } catch (const MovieError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { m->advanceTime(-1); }), "Invalid time [dt=-1]");
    EXPECT_EQ(message([&] { m->goTo(10); }), "Invalid frame [frame=10 validRange=0-9]");
    EXPECT_EQ(message([&] { m->playTo(-2); }), "Invalid frame [frame=-2 validRange=0-9]");
    EXPECT_EQ(message([&] { m->goTo("nope"); }), "No such label 'nope'");
}

TEST_F(MovieTest, PauseKeepsTheStateAndHoldsNestedMovies) {
    auto m = make("parent");
    frames(*m, 3);
    auto kid = std::dynamic_pointer_cast<Movie>(m->getChildByName("kid"));
    ASSERT_TRUE(kid);
    int kidFrame = kid->currentFrame();
    // setState returns the previous state, which tmpInt keeps so that the pause can be undone
    // below.
    m->tmpInt = m->setState(Movie::STOPPED);
    frames(*m, 3);
    EXPECT_EQ(m->currentFrame(), 3);
    EXPECT_EQ(kid->currentFrame(), kidFrame);
    m->setState(Movie::PlayState(m->tmpInt));
    // Holds the parent on frame 3 while the nested movie moves on by one.
    m->playChildrenOnly();
    frames(*m, 1);
    EXPECT_EQ(m->currentFrame(), 3);
    EXPECT_EQ(kid->currentFrame(), kidFrame + 1);
}

TEST_F(MovieTest, AnAdvanceThatReachesTheStopFrameHoldsTheNestedMovies) {
    // The kid comes into view on frame 2 and skips that advance; the parent stops on frame 3.
    auto m = make("parent");
    m->playTo(3);
    frames(*m, 3);
    auto kid = std::dynamic_pointer_cast<Movie>(m->getChildByName("kid"));
    ASSERT_TRUE(kid);
    EXPECT_EQ(m->state(), Movie::STOPPED);
    EXPECT_EQ(kid->currentFrame(), 0);
    m->playChildrenOnly();
    frames(*m, 1);
    EXPECT_EQ(kid->currentFrame(), 1);
}

TEST_F(MovieTest, ANestedMovieStartsAtItsFirstFrameAndIsNotRestartedByTheSameSymbol) {
    auto m = make("parent");
    auto before = m->getChildByName("kid");
    ASSERT_TRUE(before);
    EXPECT_FALSE(std::dynamic_pointer_cast<Movie>(before));  // a keyframe without a symbol: empty container
    // The nested movie is already a child, behind the empty container at index 0, before its
    // keyframe is reached.
    auto kidMovie = std::dynamic_pointer_cast<Movie>(m->getChildAt(1));
    ASSERT_TRUE(kidMovie);
    // Moved off its first frame while out of view, so the 0 expected below proves it is rewound on
    // coming into view.
    kidMovie->goTo(5);

    frames(*m, 2);
    auto kid = std::dynamic_pointer_cast<Movie>(m->getChildByName("kid"));
    ASSERT_EQ(kid, kidMovie);
    EXPECT_EQ(kid->currentFrame(), 0);  // came into view on this advance, which it skipped
    // The layer's name passes to the display now shown; the earlier one stays hidden and nameless,
    // so getChildByName finds the nested movie.
    EXPECT_TRUE(before->name.empty());
    EXPECT_FALSE(before->visible);
    frames(*m, 1);
    EXPECT_EQ(kid->currentFrame(), 1);
    frames(*m, 1);  // the next keyframe shows the same symbol
    EXPECT_EQ(kid->currentFrame(), 2);
    EXPECT_FLOAT_EQ(kid->x, 10);
}

TEST_F(MovieTest, PlacementEasesPositionAndAlphaButNotPivotOrVisibility) {
    auto m = make("slide");
    auto dot = m->getChildByName("p");
    m->goTo(2);
    EXPECT_FLOAT_EQ(dot->x, 10);  // ease 1 at half way: a quarter of the way
    // Alpha goes from 0 to 1 with the same eased fraction of 0.25 that takes x from 0 to 10 out of
    // 40.
    EXPECT_FLOAT_EQ(dot->alpha, 0.25f);
    EXPECT_FLOAT_EQ(dot->pivotX, 2);
    EXPECT_TRUE(dot->visible);
    m->goTo(4);
    EXPECT_FLOAT_EQ(dot->x, 40);
    // The second keyframe gives no pivot, so it returns to 0 at once instead of carrying over (2,
    // 3).
    EXPECT_FLOAT_EQ(dot->pivotX, 0);
    EXPECT_FALSE(dot->visible);

    auto still = make("still");
    still->goTo(2);
    EXPECT_FLOAT_EQ(still->getChildByName("p")->x, 0);
}

TEST_F(MovieTest, ALayerShorterThanItsMovieHidesUntilTheMovieWraps) {
    auto m = make("short");
    auto pic = m->getChildByName("pic");
    // The picture's keyframe covers frames 0 and 1, so it is hidden on frame 2 and stays so until
    // frame 4 wraps to 0.
    frames(*m, 2);
    EXPECT_FALSE(pic->visible);
    frames(*m, 2);
    EXPECT_EQ(m->currentFrame(), 0);
    EXPECT_TRUE(pic->visible);
}

TEST_F(MovieTest, BoundsCoverTheShownSymbolsOrSitAtTheOrigin) {
    Container holder;
    auto boxes = make("boxes");
    // Bounds are asked for in the movie's own space, so its own offset must not show in the
    // result.
    boxes->x = 1;
    Rect r = boxes->getBounds(boxes.get());
    // box: 20 by 10 points placed with its pivot (5, 5) at (100, 50); dot: 4 by 4 at (-10, -20).
    EXPECT_FLOAT_EQ(r.x, -10);
    EXPECT_FLOAT_EQ(r.y, -20);
    // The box spans 95 to 115 across and 45 to 55 down; with the dot, the union starts at (-10,
    // -20) and ends at (115, 55).
    EXPECT_FLOAT_EQ(r.right(), 115);
    EXPECT_FLOAT_EQ(r.bottom(), 55);

    auto empty = make("empty");
    empty->x = 30;
    empty->y = 40;
    Rect into;
    // With nothing shown, the result is a rectangle of no size at the movie's own position, not at
    // (0, 0).
    empty->getBounds(nullptr, into);
    EXPECT_FLOAT_EQ(into.x, 30);
    EXPECT_FLOAT_EQ(into.y, 40);
    EXPECT_FLOAT_EQ(into.width, 0);
    EXPECT_TRUE(empty->getChildByName("hit"));
}

TEST_F(MovieTest, ADisplayTheGameTookOutIsLeftAlone) {
    auto m = make("slide");
    auto dot = m->getChildByName("p");
    m->removeChild(dot.get());
    Container elsewhere;
    elsewhere.addChild(dot);
    dot->x = 77;
    // Neither a jump nor later steps may write to a display that now belongs to another container,
    // so x stays 77.
    m->goTo(2);
    frames(*m, 3);
    EXPECT_EQ(m->numChildren(), 0);
    EXPECT_EQ(dot->parent(), &elsewhere);
    EXPECT_FLOAT_EQ(dot->x, 77);
    EXPECT_EQ(m->getBounds(m.get()).width, 0);

    // The movie recognises the display once it is a child again, and the next jump places it: a
    // quarter of the way to 40.
    m->addChildAt(dot, 0);  // put back: the layer takes it up again
    m->goTo(2);
    EXPECT_FLOAT_EQ(dot->x, 10);
}

TEST(MovieCreatorClock, AMovieJoinsTheClockOnItsFirstShowOnly) {
    FakeGpu gpu;
    auto lib = loadLibrary(fixtureMovies(), gpu);
    Juggler clock;
    MovieCreator creator(lib, clock);
    Stage stage(960, 640);
    auto m = creator.createMovie("timeline");
    EXPECT_FALSE(clock.contains(m.get()));
    stage.addChild(m);
    EXPECT_TRUE(clock.contains(m.get()));
    // The clock alone drives the movie here, which proves that showing it was enough to register
    // it.
    clock.advanceTime(0.1);
    EXPECT_EQ(m->currentFrame(), 1);
    stage.removeChild(m.get());
    EXPECT_FALSE(clock.contains(m.get()));
    stage.addChild(m);
    EXPECT_FALSE(clock.contains(m.get()));  // a pooled movie: its user puts it back on the clock
    EXPECT_EQ(&creator.library(), lib.get());
    EXPECT_THROW(creator.createMovie("ghost"), LibraryError);
}

}  // namespace
}  // namespace bw::test
