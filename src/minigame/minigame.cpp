// The screen around the round: construction, the barman's intro with the bottles on the bar, the
// buttons, the countdown and the pause toggle.
#include "minigame/minigame.h"

#include "engine/image.h"
#include "engine/text_field.h"
#include "engine/tweener.h"
#include "minigame/minigame_parts.h"
#include "movie/movie.h"
#include "shell/button.h"
#include "shell/game.h"
#include "shell/main.h"

namespace bw {

using namespace minigame;

namespace {

constexpr float kOffLeft = -900;    // where the barman waits out of sight
constexpr double kTickMs = 600;     // one countdown step
constexpr int kCountdownSteps = 4;  // "2", "1", "GO!!!" and the start
constexpr const char* kBarBottles[] = {"bottle1", "bottle2", "bottle3", "bottle4", "bottle5"};

}  // namespace

Minigame::Minigame(OverlayFactory makeOptions) : makeOptions_(std::move(makeOptions)) {
    name = "minigame";
    inst = this;
    // The tree is built once the screen is owned and on the stage, so that its tweens and callbacks can
    // hold it weakly.
    addEventListener(EventType::AddedToStage, [this](Event&) {
        if (!built_) build();
    });
}

Minigame::~Minigame() {
    // A newer screen may already have taken inst over; its pointer must stay.
    if (inst == this) inst = nullptr;
}

void Minigame::build() {
    built_ = true;
    Game& game = *Game::inst;
    game.showLoading(1);
    std::weak_ptr<Minigame> self = sharedAs<Minigame>();
    // These callbacks are kept by name outside the screen and may outlast it, so they hold it
    // weakly.
    game.screens().onContinuation("ShowStatAfterAds", [self] {
        if (auto s = self.lock()) s->ShowStatAfterAds();
    });
    game.screens().onContinuation("PauseMinigame", [self] {
        if (auto s = self.lock()) s->Pause();
    });
    bg_ = backgroundPicture();
    bg_->y = -10;
    addChild(bg_);
    sp_ = std::make_shared<Container>();
    addChild(sp_);
    IniMenu();
}

// Lays out the menu for both ways in. The first time the barman slides in and the bottles wait
// until his bubble is closed; on a replay he stays hidden and the bottles are tossed at once.
void Minigame::IniMenu(bool replay) {
    const float mX = float(Main::inst->mX), movedY = float(Main::inst->movedY);
    menu_ = Game::_minigamemovieCreator->createMovie("minigame_start_mc");
    menu_->x = Game::GAME_WIDTH / 2.f;
    sp_->addChild(menu_);
    setChildIndex(sp_.get(), numChildren() - 1);

    wire(child<Movie>(*menu_, "back"), &Minigame::on_back);
    wire(child<Movie>(*menu_, "play_bt"), &Minigame::on_play_bt);
    wire(child<Movie>(*menu_, "opt"), &Minigame::on_opt);
    child(*menu_, "back")->x -= mX;
    child(*menu_, "opt")->x += mX;
    // The bar and everything on it stand on the bottom edge of tall screens.
    child(*menu_, "counter")->y += movedY;
    for (const char* b : kBarBottles) {
        auto bottle = child<Movie>(*menu_, b);
        // Each bottle waits 200 below its place, and tossBottle() takes the 200 off again: one
        // drawn at 400, with movedY 0, waits at 600 and lands at 400.
        bottle->y += movedY + 200;
        bottle->visible = false;
        bottle->goTo(0).stop();
    }
    auto play = child<Movie>(*menu_, "play_bt");
    // Apart from its share of movedY, the button waits 500 above its drawn place. HideBarman() or
    // the replay branch adds 600, so it comes to rest 100 below that place.
    play->y += movedY / 2 - 500;
    auto barman = child<Movie>(*menu_, "barman");
    barmanX_ = barman->x;
    barman->x = kOffLeft;
    barman->y += 100 + movedY;
    barman->stop();

    countdown_ = std::make_shared<TextField>(300, 125, "3", "orange_font_1", 120, 0xFFFFFF);
    countdown_->name = "txt";
    // The pivot is the middle of the 300 by 125 field, so popCountdown() shrinks the text about
    // its centre.
    countdown_->pivotX = 150;
    countdown_->pivotY = 62;
    countdown_->setAlign(platform::HAlign::Center, platform::VAlign::Center);
    countdown_->setAutoScale(true);
    countdown_->touchable = false;
    countdown_->x = play->x - 20;
    countdown_->y = play->y - 10;
    countdown_->visible = false;
    menu_->addChild(countdown_);

    Tweener& tw = tweens();
    if (!replay) {
        tw.to(barman, 0.3,
              TweenVars{.to = {{TweenProp::X, barmanX_}}, .ease = Ease::BackOut, .onComplete = alive([this] {
                                                                                     ShowBubble();
                                                                                 })});
        return;
    }
    Game::playSound("menu");
    barman->visible = false;
    play->y += 600;
    for (const char* b : kBarBottles) tossBottle(child<Movie>(*menu_, b), random() * 0.4, false);
}

void Minigame::ShowBubble() {
    if (!menu_) return;
    Game::playSound("bar");
    auto barman = child<Movie>(*menu_, "barman");
    barman->playChildrenOnly();
    auto head = child<Movie>(*child<Container>(*barman, "Layer 3"), "head");
    head->goTo(1).stop();
    head->playChildrenOnly();
    auto bubble = child<Movie>(*head, "buble");
    bubble->playChildrenOnly();
    auto close = child<Movie>(*bubble, "close_bt");
    wire(close, &Minigame::on_close_bt);
    bubble->scaleX = bubble->scaleY = 1;
    bubble->y -= 50;
    tweens().to(bubble, 0.4, TweenVars{.to = {{TweenProp::Scale, 0.7f}}, .ease = Ease::BackOut});
}

void Minigame::on_close_bt() {
    Game::playSound("click");
    HideBarman();
}

void Minigame::HideBarman() {
    auto barman = child<Movie>(*menu_, "barman");
    child<Movie>(*child<Container>(*barman, "Layer 3"), "head")->goTo(0);
    Tweener& tw = tweens();
    tw.to(barman, 0.4,
          TweenVars{.to = {{TweenProp::X, kOffLeft - float(Main::inst->mX)}}, .ease = Ease::BackIn});
    for (const char* b : kBarBottles) tossBottle(child<Movie>(*menu_, b), 0.1 + random() * 0.4, true);
    auto play = child<Movie>(*menu_, "play_bt");
    tw.to(play, 0.5, TweenVars{.to = {{TweenProp::Y, play->y + 600}}, .ease = Ease::BackOut, .delay = 0.3});
}

// A toss is two tweens of equal length t: up with a part turn, then down by BackStartBottle(). If
// random() gave 0.5 each time, t would be 0.5 s, the top 300 and the turn 165 degrees.
void Minigame::tossBottle(const std::shared_ptr<Movie>& bottle, double delay, bool withSound) {
    Tweener& tw = tweens();
    auto self = weak_from_this();
    if (withSound)
        tw.delayedCall(
            delay, [] { Game::playSound("throw_bottle"); }, self);
    const float place = bottle->y - 200;
    const double t = 0.3 + random() * 0.4;
    const float top = float(int(200 + random() * 200));
    const float turn = float((90 + random() * 150) * kRadiansPerDegree);
    // The bottle stays hidden until its own delay is over, so it is not seen waiting below its
    // place.
    tw.delayedCall(
        delay, [bottle] { bottle->visible = true; }, bottle);
    tw.to(bottle, t,
          TweenVars{.to = {{TweenProp::Y, top}, {TweenProp::Rotation, turn}},
                    .ease = Ease::SineOut,
                    .delay = delay,
                    .onComplete = alive([this, place, t, bottle] { BackStartBottle(place, t, 0, bottle); })});
}

// The fall ends on a full turn, so the bottle lands upright whatever angle it rose to. The unnamed
// float is ignored.
void Minigame::BackStartBottle(float endY, double t, float, const std::shared_ptr<Movie>& bottle) {
    constexpr float kFullTurn = 2 * 3.14159265f;
    tweens().to(bottle, t,
                TweenVars{.to = {{TweenProp::Y, endY}, {TweenProp::Rotation, kFullTurn}},
                          .ease = Ease::SineIn,
                          .onComplete = [b = std::weak_ptr<Movie>(bottle)] {
                              // A full turn looks the same as none, so the reset is not seen, and
                              // a later tween starts from 0.
                              if (auto m = b.lock()) m->setRotation(0);
                          }});
}

// Moves the bottle from frame 0, where IniMenu() left it, to frame 1 and plays its Layer_1 once.
// The menu must still be there.
void Minigame::breakBottle(const std::string& bottleName) {
    auto bottle = child<Movie>(*menu_, bottleName);
    bottle->goTo(1).stop();
    bottle->playChildrenOnly();
    child<Movie>(*bottle, "Layer_1")->playOnce();
}

// The button stops on frame 0. The handler holds the screen as a plain pointer, so a wired button
// must not fire after the screen is gone.
void Minigame::wire(const std::shared_ptr<Movie>& button, void (Minigame::*handler)()) {
    button->goTo(0).stop();
    button->touchGroup = true;
    bindButton(button, [this, handler] { (this->*handler)(); });
}

void Minigame::on_back() {
    Game::playSound("click");
    Game::inst->SwitchWindow("minigame", "menu");
}

void Minigame::on_opt() {
    Game::playSound("click");
    // Pausing comes before the overlay is made, so that it holds only what already exists and not
    // the overlay's own tweens.
    Pause();
    addChild(makeOptions_());
}

void Minigame::on_play_bt() {
    Game::playSound("rico");
    child(*menu_, "barman")->visible = false;
    auto play = child(*menu_, "play_bt");
    play->visible = false;
    countdown_->x = play->x - 20;
    countdown_->y = play->y - 10;
    countdown_->visible = true;
    AddTimer();
    breakBottle("bottle1");
    breakBottle("bottle3");
}

void Minigame::popCountdown(const std::string& text, double seconds, bool strong) {
    countdown_->setText(text);
    countdown_->alpha = 0;
    countdown_->scaleX = countdown_->scaleY = 3;
    tweens().to(countdown_, seconds,
                TweenVars{.to = {{TweenProp::Alpha, 1}, {TweenProp::Scale, 1}},
                          .ease = strong ? Ease::QuintOut : Ease::BackOut});
}

void Minigame::AddTimer() {
    popCountdown("3", 0.4, false);
    timerRepeat = kCountdownSteps;
    // Must be set before StartTimer(), which does nothing without it.
    timerExists_ = true;
    StartTimer();
}

// One tick of four, 600 ms apart. timerRepeat goes from 4 to 3, 2, 1 and 0: the first tick shows
// kSteps[2], "2", then come "1" and "GO!!!"; the last only hides the text, and completeHandler()
// starts the round.
void Minigame::timerHandler() {
    --timerRepeat;
    countdown_->alpha = 0;
    countdown_->scaleX = countdown_->scaleY = 3;
    struct Step {
        const char* text;
        const char* bottle;
        double seconds;
        bool strong;
    };
    // By the steps left after this one.
    constexpr Step kSteps[] = {
        {"GO!!!", "bottle5", 0.66, true}, {"1", "bottle4", 0.4, false}, {"2", "bottle2", 0.4, false}};
    if (timerRepeat < 1 || timerRepeat > 3) return;
    const Step& s = kSteps[timerRepeat - 1];
    Game::playSound("glass");
    breakBottle(s.bottle);
    popCountdown(s.text, s.seconds, s.strong);
}

void Minigame::completeHandler() {
    // Cleared so that a later Pause() toggle does not start the countdown again during the round.
    timerExists_ = false;
    timer_ = Timer{};
    menu_->removeFromParent();
    menu_->dispose();
    menu_.reset();
    countdown_.reset();
    StartGame();
}

// Also resumes after a pause, with the steps still left. The broken-off step starts afresh: a
// pause 500 ms into the second step leaves timerRepeat at 3, and three full ticks follow.
void Minigame::StartTimer() {
    if (!timerExists_) return;
    timer_ = Main::inst->clocks().timers.start(
        kTickMs, timerRepeat, [this] { timerHandler(); }, [this] { completeHandler(); });
}

// Leaves timerExists_ and timerRepeat alone, which lets StartTimer() go on from the same step.
void Minigame::StopTimer() { timer_.stop(); }

void Minigame::Pause() {
    Tweener& tw = tweens();
    pause = !pause;
    if (pause) {
        tw.pauseAll();
        StopTimer();
    } else {
        tw.resumeAll();
        StartTimer();
    }
}

void Minigame::dispose() {
    // Tweens and timer are stopped before the children are disposed. The timer's callbacks hold a
    // plain this, so it must not tick after the screen has gone.
    tweens().killAll();
    timerExists_ = false;
    timer_.stop();
    Container::dispose();
}

}  // namespace bw
