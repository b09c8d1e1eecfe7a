/*
 * Starts the hero's run at the saloon door, shows and removes the hint bubbles, and walks him into
 * the end house. A bubble's life is run by timers: ShowTutorial slides it in, lets the run go on
 * after 1.5 s and calls CloseTutorial after 3.5 s, which opens the weapon selector and the task
 * display. Bubbles and hands are found again by their names in movieSp, so the names must match
 * wherever they are created. The hero's walks are tweens whose delays are tuned to one another.
 */
#include "run/tutorials.h"

#include "actors/actor_clock.h"
#include "run/bg.h"
#include "run/ui/text_styles.h"
#include "run/ui/ui.h"
#include "run/world.h"
#include "shell/game.h"
#include "shell/main.h"
#include "texts/placeholder.h"

namespace bw {

bool Tutorials::inRunTaskOpen() {
    const auto& task = Game::_data->heroObject.currentTask;
    return task && !task->completed && task->ingame;
}

// Fills the placeholders of the task's text and gives an empty string when there is no task. The
// gun is filled in only for a Killgun task that names one.
std::string Tutorials::taskText() {
    const auto& task = Game::_data->heroObject.currentTask;
    if (!task) return "";
    std::string t = Game::GetString("_reward_" + std::string(taskKindText(task->id)));
    t = fillPlaceholder(t, Placeholder::num, std::to_string(task->num));
    t = fillPlaceholder(t, Placeholder::reward,
                        std::to_string(task->reward) + " " + Game::GetString("_gemsName"));
    if (task->id == TaskKind::Killgun && task->gun)
        t = fillPlaceholder(t, Placeholder::gun, Game::GetString("_" + std::string(weaponKey(*task->gun))));
    // Progress appears once there is some and the task takes more than one step: 2 of 5 adds
    // "(2/5)" on a new line, while 0 of 5 adds nothing.
    if (task->num > 1 && task->progress > 0)
        t += "\n(" + std::to_string(task->progress) + "/" + std::to_string(task->num) + ")";
    return t;
}

void Tutorials::StartMoveHero() {
    Data& data = *Game::_data;
    // In the first three plays the general hint takes precedence, and an open task gets no bubble.
    // showTutorial is cleared here because ShowTutorial itself only sets it again later.
    if (data.countPlay <= 3) {
        w.showTutorial = false;
        ShowTutorial(TutorialKind::Ingame1);
    } else if (inRunTaskOpen()) {
        w.showTutorial = false;
        ShowTutorial(TutorialKind::Task);
    }
    w.startMove = true;
    w.enemySp->addChild(w.hero);
    w.ui->controls.AddListeners();
    Hero& h = *w.hero;
    // Saved before any tween moves him, since StartTweenHero brings him back to this spot.
    h.startX = int(h.x);
    h.startY = int(h.y);
    if (w.selectedTeleport == -1 && data.tutorial.first) {
        auto& tw = runTweens();
        // The hop ends 0.8 s from now, before StartTweenHero reads his position at 1.2 s. A start
        // at (100, 500) ends at (120, 520).
        tw.to(w.hero, 0.3,
              {.ease = Ease::Linear, .delay = 0.5, .curve = {{h.x + 10, h.y - 20}, {h.x + 20, h.y + 20}}});
        w.later(1.2, [this] { StartTweenHero(); });
        w.horse.AddSpeedUp();
    }
}

// Hops on from wherever the hero stands, from (120, 520) to (150, 555), and after 1 s glides for 5
// s back to the saved start. Both tweens are set up now; the delay keeps them apart.
void Tutorials::StartTweenHero() {
    Hero& h = *w.hero;
    auto& tw = runTweens();
    tw.to(w.hero, 0.3, {.ease = Ease::Linear, .curve = {{h.x + 15, h.y - 20}, {h.x + 30, h.y + 35}}});
    tw.to(w.hero, 5,
          {.to = {{TweenProp::X, float(h.startX)}, {TweenProp::Y, float(h.startY)}},
           .ease = Ease::Linear,
           .delay = 1});
}

void Tutorials::ShowTutorial(TutorialKind what) {
    // One bubble at a time: an older one, even while sliding out, loses its tween and is removed
    // before the new one takes its name.
    if (auto old = w.movieSp->getChildByName("tutor")) {
        runTweens().killTweensOf(old.get());
        World::RFP(old);
    }
    Game::playSound("bar");
    auto bubble = gameMovie(what == TutorialKind::Task ? "task_mc" : "instructions_mc");
    bubble->name = "tutor";
    bubble->x = Game::GAME_WIDTH + 50.f;
    bubble->y = Game::GAME_HEIGHT + 500.f;
    bubble->touchable = false;
    w.movieSp->addChild(bubble);
    std::string text = what == TutorialKind::Task    ? taskText()
                       : what == TutorialKind::Horse ? Game::GetString("_tutorial_horse")
                                                     : Game::GetString("_tutorial_ingame1");
    auto field = styledText(270, 140, text, styles::tutorial());
    field->setWrap(true);
    std::shared_ptr<Movie> bubles;
    // The text goes into the "bubles" child, which lies directly in the task movie but inside the
    // barman's head in the other. It is looked up after goTo(1), so it belongs to the frame on
    // show. If a part is missing, the bubble comes without text.
    if (what == TutorialKind::Task) {
        bubble->goTo(1).playChildrenOnly();
        bubles = childMovie(*bubble, "bubles");
    } else if (auto barman = childMovie(*bubble, "barman")) {
        if (auto head = childMovie(*barman, "head")) {
            head->goTo(1).playChildrenOnly();
            bubles = childMovie(*head, "bubles");
        }
    }
    if (bubles) {
        if (auto close = childMovie(*bubles, "close_bt")) {
            // The bubble takes no touches and closes by timer, so its button is hidden.
            close->goTo(0).stop();
            close->visible = false;
        }
        field->x = -315;
        field->y = -200;
        bubles->addChild(field);
    }
    runTweens().to(bubble, 0.4, {.to = {{TweenProp::Y, Game::GAME_HEIGHT + 120.f}}, .ease = Ease::BackOut});
    w.later(1.5, [this] { w.showTutorial = true; });
    w.later(3.5, [this] { CloseTutorial(); });
}

// Also does its work when no bubble is left: the run is released, the selector opened and the task
// display added, the last two only if they aren't there yet.
void Tutorials::CloseTutorial() {
    if (auto bubble = w.movieSp->getChildByName("tutor")) {
        // A weak pointer, because a new ShowTutorial may remove the bubble before the slide ends.
        std::weak_ptr<DisplayObject> wb = bubble;
        runTweens().to(bubble, 0.3,
                       {.to = {{TweenProp::Y, Game::GAME_HEIGHT + 500.f}},
                        .ease = Ease::BackIn,
                        .onComplete = [wb] { World::RFP(wb.lock()); }});
    }
    w.showTutorial = true;
    if (!w.ui->selector.openSel) w.ui->selector.OpenSelector();
    if (inRunTaskOpen() && !w.ui->weCanSeeTaskInterface) w.ui->addTaskInterface();
}

// The flags change even if no hand is on show, but Pause() is called only when one was removed, to
// match the call made when it was raised.
void Tutorials::removeFirstHand() {
    Tutorial& t = Game::_data->tutorial;
    t.firstHand = true;
    t.firstHandShowed = false;
    if (auto hand = w.movieSp->getChildByName("tutHand")) {
        World::RFP(hand);
        w.Pause();
    }
}

void Tutorials::removeSecondHand() {
    Tutorial& t = Game::_data->tutorial;
    // Keeps Road::MoveTrash from raising this hint again.
    t.secondHand = true;
    t.secondHandShowed = false;
    if (auto hand = w.movieSp->getChildByName("tutHand2")) {
        World::RFP(hand);
        w.Pause();
    }
}

void Tutorials::EndMoveHero() {
    w.endMove = true;
    float movedY = float(Main::inst->movedY);
    auto& tw = runTweens();
    tw.to(w.hero, 0.4, {.to = {{TweenProp::X, 260}, {TweenProp::Y, 530 + movedY}}, .ease = Ease::Linear});
    tw.to(w.hero, 0.4,
          {.ease = Ease::Linear, .delay = 0.5, .curve = {{290, 440 + movedY}, {310, 500 + movedY}}});
    tw.to(w.hero, 0.6,
          {.to = {{TweenProp::X, 330}, {TweenProp::Y, 480 + movedY}}, .ease = Ease::Linear, .delay = 0.8});
    w.later(1.5, [this] { w.ending.EndGameMovie(); });
}

}  // namespace bw
