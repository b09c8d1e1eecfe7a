// The barman's loop: idle 10 to 19 whole seconds, then a turn (a talk of up to 7 s, or a shot at a
// zombie in the window), then idle again. The calendar and the task giver ask him for the time left.
#include <cmath>

#include "data/task_roll.h"
#include "screens/menu.h"
#include "screens/screen_kit.h"
#include "screens/task_text.h"
#include "shell/button.h"
#include "shell/game.h"

namespace bw {

namespace {
// Tags let one kind of pending call be cancelled while the others stay: the next turn, the end of
// a talk, and the sounds of a shot.
constexpr const char* kTurnTag = "KillZombie";
constexpr const char* kTalkEndTag = "DelBarmanDialog";
constexpr const char* kShotTag = "barmanShot";
constexpr double kTalkSeconds = 7;
constexpr double kTalkChance = 0.77;
}  // namespace

// These lookups build on one another and run afresh at each call, so no pointer is kept to a child
// of a frame that has since changed. The result can be null, which several callers check.
MoviePtr Menu::man() const { return childMovie(menu, "MAN"); }
MoviePtr Menu::barman() const { return childMovie(man(), "barman"); }
MoviePtr Menu::head() const { return childMovie(barman(), "head"); }
MoviePtr Menu::speechWindow() const { return childMovie(head(), "window"); }

// Drops the turn already waiting, so rescheduling replaces it instead of adding a second loop.
void Menu::scheduleBarman(double seconds) {
    tweens().killDelayedCallsTo(kTurnTag, weakSelf());
    tweens().delayedCall(
        seconds, [this] { KillZombie(); }, weakSelf(), kTurnTag);
}

void Menu::openSpeechWindow() {
    MoviePtr window = speechWindow();
    if (!window) return;
    window->scaleX = window->scaleY = 1.3f;
    window->alpha = 0;
    tweens().to(window, 0.5,
                TweenVars{.to = {{TweenProp::Scale, 1}, {TweenProp::Alpha, 1}}, .ease = Ease::BackOut});
}

// Runs one turn. A question or a waiting reward forces a talk; otherwise a draw below 0.77 talks
// and the rest shoot. Clearing zombieBool marks the turn as running, which lets EndKillZombie
// finish it later.
void Menu::KillZombie(bool taskQuestion, bool rewardQuestion) {
    tweens().killDelayedCallsTo(kTurnTag, weakSelf());
    zombieBool = false;
    const Tutorial& tut = Game::_data->tutorial;
    const std::int64_t now = wallNowMs();
    auto quips = Game::_dataText->list("_random_text");
    // Four quips and a draw of 0.6 give floor(2.4) = 2, the third line. An empty list yields a
    // blank, as there is nothing to index.
    std::string line =
        quips.empty() ? " " : quips[std::size_t(std::floor(randomDraw() * double(quips.size())))];
    if (taskQuestion) {
        std::int64_t s = secondsToNextTask(tut, now);
        line = s <= 0 ? Game::GetString("_taskReturnsNextTime")
                      : Game::GetString("_taskReturnsIn") + " " + secondsToTimecode(s);
    } else if (rewardQuestion) {
        std::int64_t s = secondsToNextReward(tut, now);
        line = s <= 0 ? Game::GetString("_rewardReturnsNextTime")
                      : Game::GetString("_rewardReturnsIn") + " " + secondsToTimecode(s);
    }
    if (randomDraw() < kTalkChance || showingReward || taskQuestion || rewardQuestion) {
        Game::playSound("bar");
        // The man's frame is set before the head's because head() is found through him.
        holdFrame(*man(), 0);
        holdFrame(*head(), 2);
        MoviePtr window = speechWindow();
        openSpeechWindow();
        std::weak_ptr<Menu> self = weakSelf();
        // The line is written when the opening animation reaches its end; the weak pointer covers
        // a screen that is gone by then.
        window->playLabelToFunc("start", "end", [self, line](const MovieCallbackArg&) {
            if (auto menu = self.lock()) menu->MakeBarmanDialog(line);
        });
        for (const char* hidden : {"img", "small", "close_bt"})
            if (auto c = window->getChildByName(hidden)) c->visible = false;
        MoviePtr close = childMovie(window, "close_dialog");
        close->goTo(0).stop();
        // Hidden until MakeBarmanDialog has put the line in place, so the talk can't be closed
        // before it has text.
        close->visible = false;
        bindButton(close, [this] { on_close_dialog(); });
        // Whatever ends the talk has to show this door again, or the player can't start a run:
        // DelBarmanDialog, on_close_dialog and getTheReward do so.
        menu->getChildByName("play")->visible = false;
    } else {
        auto self = weakSelf();
        // The sounds are timed to the animation by hand. Their shared tag lets the end of the turn
        // silence those still pending.
        tweens().delayedCall(
            1.35, [] { Game::playSound("z_bar"); }, self, kShotTag);
        tweens().delayedCall(
            2.55, [] { Game::playSound("shotgun_shot"); }, self, kShotTag);
        tweens().delayedCall(
            2.65, [] { Game::playSound("blood"); }, self, kShotTag);
        holdFrame(*man(), 1);
        std::weak_ptr<Menu> weak = weakSelf();
        barman()->playLabelToFunc("start", "end", [weak](const MovieCallbackArg&) {
            if (auto menu = weak.lock()) menu->EndKillZombie();
        });
    }
}

void Menu::MakeBarmanDialog(const std::string& line) {
    MoviePtr window = speechWindow();
    if (!window) return;
    if (auto close = window->getChildByName("close_dialog")) close->visible = true;
    // showingReward is read now, not when the turn began, so a reward waiting at this moment
    // overrides the chosen line.
    auto text = fitText(240, 140, showingReward ? Game::GetString("_reward_text") : line, Game::_font,
                        kDialogTextSize);
    text->name = "txt";
    text->x = 43;
    text->y = 33;
    replaceText(*window, text);
    // The seven seconds run from the appearance of the text, not from the opening of the window.
    tweens().delayedCall(
        kTalkSeconds, [this] { DelBarmanDialog(); }, weakSelf(), kTalkEndTag);
}

void Menu::removeSpeechText() {
    MoviePtr window = speechWindow();
    if (!window) return;
    if (auto txt = window->getChildByName("txt")) window->removeChild(txt.get());
    // KillZombie binds this button anew for each talk; without the removal the old handlers would
    // pile up.
    if (auto close = window->getChildByName("close_dialog")) close->removeEventListeners(EventType::Touch);
}

void Menu::DelBarmanDialog() {
    menu->getChildByName("play")->visible = true;
    removeSpeechText();
    EndKillZombie();
}

void Menu::on_close_dialog() {
    Game::playSound("click");
    // Left pending, the timed end would fire later and could cut off a following talk.
    tweens().killDelayedCallsTo(kTalkEndTag, weakSelf());
    menu->getChildByName("play")->visible = true;
    removeSpeechText();
    EndKillZombie();
}

void Menu::EndKillZombie() {
    // True means that the turn has already ended; a repeated call must not restart the idle wait.
    if (zombieBool) return;
    tweens().killDelayedCallsTo(kShotTag, weakSelf());
    holdFrame(*man(), 0);
    holdFrame(*head(), 0);
    scheduleBarman(std::floor(randomDraw() * 10) + 10);
    zombieBool = true;
}

// Unlike EndKillZombie, this schedules no next turn: the barman stays idle until something calls
// him again.
void Menu::stopBarmanTurn() {
    for (const char* tag : {kTurnTag, kShotTag, kTalkEndTag}) tweens().killDelayedCallsTo(tag, weakSelf());
    holdFrame(*man(), 0);
    // Only a turn's talk is taken down: a tutorial step already speaking (the shop step on a first
    // visit that also runs the first step) keeps its line.
    if (!zombieBool) removeSpeechText();
    zombieBool = true;
}

// Closes the current turn before starting the answer. EndKillZombie may schedule an idle turn
// here, which KillZombie cancels at once. Exactly one of the two questions is passed as true.
void Menu::askTime(bool taskQuestion) {
    tweens().killDelayedCallsTo(kTalkEndTag, weakSelf());
    removeSpeechText();
    EndKillZombie();
    KillZombie(taskQuestion, !taskQuestion);
}

}  // namespace bw
