// The task giver: he rolls a task when one is due, shows it in his bubble, pays a completed daily task
// and opens the special-task window, which pays each won stage once.
#include <array>

#include "data/capped_count.h"
#include "data/task_roll.h"
#include "screens/main_panel.h"
#include "screens/menu.h"
#include "screens/screen_kit.h"
#include "screens/task_text.h"
#include "shell/button.h"
#include "shell/game.h"
#include "texts/placeholder.h"

namespace bw {

namespace {
// Tags the delayed hiding of the bubble, so that a later show or hide can cancel just that call.
constexpr const char* kBubbleTag = "hideTaskBubble";
constexpr double kBubbleSeconds = 5;
// Indexed by stage, in step with kStageLabels and the task's stageRewards: these are child names
// in the window, the labels are what the player reads.
constexpr std::array<const char*, kSpecialStages> kStages = {"easy", "medium", "hard"};
constexpr std::array<const char*, kSpecialStages> kStageLabels = {"Easy", "Medium", "Hard"};
}  // namespace

// A task rolled here always counts as new, whatever the caller passed, and is saved before it is
// shown.
void Menu::checkForTask(bool isItNewTask) {
    Data& data = *Game::_data;
    if (!taskGiverPresent(data)) return;
    if (taskDue(data, wallNowMs())) {
        defineNewTask(data, randomDraw, wallNowMs());
        Game::inst->writeSO();
        isItNewTask = true;
    }
    showTaskGiver(isItNewTask);
}

// Picks the giver's look from the record: no task, special task, completed task or task in
// progress. It first clears the old timer and touch listener, so it can be called again at any
// change.
void Menu::showTaskGiver(bool isItNewTask) {
    // A hide still pending from an earlier showing would otherwise close the new bubble too early.
    tweens().killDelayedCallsTo(kBubbleTag, weakSelf());
    MoviePtr giver = childMovie(menu, "task");
    giver->visible = true;
    giver->removeEventListeners(EventType::Touch);
    bindButton(
        giver, [this] { onTaskGuy(); }, PressedLook::Glow);
    MoviePtr talk = childMovie(giver, "talk1");
    if (auto close = childMovie(talk, "close_bt")) {
        close->goTo(0).stop();
        close->visible = false;
    }
    const std::optional<Task>& task = Game::_data->heroObject.currentTask;
    // The name "txt" matters twice: replaceText gets the new field under it, and hideTaskBubble
    // finds the text by it.
    auto put = [&](const std::string& line) {
        auto text = fitText(240, 150, line, Game::_font, kDialogTextSize);
        text->name = "txt";
        text->scaleX = -1;  // the bubble is drawn mirrored
        text->x = 120;
        text->y = -90;
        replaceText(*talk, text);
    };
    // A fresh task plays the entrance once before the idle loop; a known one goes straight to the
    // loop.
    auto settle = [&](bool fresh) {
        if (fresh)
            giver->playThenLoop("begin", "begin_stop", "stay", "stay_stop");
        else
            giver->loopBetweenFrames("stay", "stay_stop");
    };
    // Without a task the giver stays visible with his bubble hidden, and a tap on him asks the
    // time instead.
    if (!task) {
        giver->goTo(0).playChildrenOnly();
        put("");
        hideTaskBubble(true);
        return;
    }
    if (task->id == TaskKind::Special) {
        // num counts won stages and numrewarded paid ones. While a won stage is unpaid the window
        // opens by itself after a second, because the payment happens there.
        if (task->num > task->numrewarded)
            tweens().delayedCall(
                1, [this] { showSpeciaTask(); }, weakSelf());
        put(Game::GetString("_specialTask"));
        settle(isItNewTask);
        hideTaskBubble(false);
    } else if (task->completed) {
        put(fillPlaceholder(Game::GetString("_rewardTake"), Placeholder::reward, rewardText(task->reward)));
        giver->playThenLoop("reward", "reward_stop", "reward_anim", "reward_anim_stop");
        hideTaskBubble(false);
    } else {
        put(taskBubbleText(*task));
        settle(isItNewTask);
        hideTaskBubble(false);
        // The timer has to start after hideTaskBubble(false), which cancels calls with this tag. A
        // new task gets no timer, so its bubble stays open.
        if (!isItNewTask)
            tweens().delayedCall(
                kBubbleSeconds, [this] { hideTaskBubble(true); }, weakSelf(), kBubbleTag);
    }
}

// Showing and hiding both cancel the pending hide, so a caller that wants the bubble to close by
// itself must start the timer afterwards. The close button is hidden in either case.
void Menu::hideTaskBubble(bool hide) {
    tweens().killDelayedCallsTo(kBubbleTag, weakSelf());
    MoviePtr talk = childMovie(menu, "task/talk1");
    if (!talk) return;
    for (const char* part : {"bubble_down", "bubble_up", "txt"})
        if (auto c = talk->getChildByName(part)) c->visible = !hide;
    if (auto close = talk->getChildByName("close_bt")) close->visible = false;
}

// Plays only the farewell; the callers end the task in the record first.
void Menu::endTaskOnGiver() {
    MoviePtr giver = childMovie(menu, "task");
    giver->stopLoopingBetweenFrames();
    giver->goTo("end");
    giver->playTo("end_stop");
    hideTaskBubble(true);
}

void Menu::onTaskGuy() {
    Data& data = *Game::_data;
    std::optional<Task>& task = data.heroObject.currentTask;
    if (!task) {
        askTime(true);
    } else if (task->id == TaskKind::Special) {
        showSpeciaTask();
    } else if (task->completed) {
        Game::playSound("shop_buy");
        // Copied because task refers into the record, and endTask below closes that task before
        // the delayed text needs the number.
        const int gems = task->reward;
        addCapped(data.heroObject.gem, gems);
        endTask(data, wallNowMs());
        MoviePtr giver = childMovie(menu, "task");
        const float x = menu->x + giver->x, y = menu->y + giver->y;
        tweens().delayedCall(
            0.2, [this, x, y, gems] { AddScoresText(x, y, gems, "purple"); }, weakSelf());
        afterPayout();
        endTaskOnGiver();
    } else {
        // Each tap cancels the previous timer through hideTaskBubble, so the bubble stays for five
        // seconds after the last tap.
        hideTaskBubble(false);
        tweens().delayedCall(
            kBubbleSeconds, [this] { hideTaskBubble(true); }, weakSelf(), kBubbleTag);
    }
}

// Builds the window anew on each call, with stage marks and buttons set from the number of stages
// won, and pays one outstanding stage on the way. An open window is removed first, even if no
// special task is held any more.
void Menu::showSpeciaTask() {
    if (auto open = getChildByName("stask_window")) removeChild(open.get());
    std::optional<Task>& held = Game::_data->heroObject.currentTask;
    if (!held || held->id != TaskKind::Special) return;
    ModalWindow w = makeModalWindow("stask_window", "secret_mission_window_mc");
    addChild(w.root);
    // The buttons inside the window keep close, so a shared pointer here would make the window own
    // itself.
    std::weak_ptr<Container> root = w.root;
    auto close = [root] {
        if (auto r = root.lock()) r->removeFromParent();
    };
    MoviePtr play = childMovie(w.movie, "bt"), shut = childMovie(w.movie, "close_bt"),
             skip = childMovie(w.movie, "gray_bt");
    for (auto& b : {play, shut, skip}) b->goTo(0).stop();
    auto label = [](const MoviePtr& button, const std::string& text, float width) {
        auto t = fitText(width, 48, text, Game::_font, 34, 0xFFFFFF);
        t->x = -width / 2;
        t->y = -26;
        button->addChild(t);
    };
    label(play, Game::GetString("_play"), 180);
    label(skip, Game::GetString("_cancelTask"), 180);
    auto title = fitText(400, 50, Game::GetString("_staskTitle"), Game::_font, 40);
    title->x = -160;
    title->y = -214;
    w.movie->addChild(title);
    const BossRow* boss = Game::_data->ReturnBossById(held->boss);
    // Boss ids count from 0 and their text keys from 1: boss 0 reads "_boss_1".
    std::string line =
        fillPlaceholder(Game::GetString("_staskTxt"), Placeholder::name,
                        "'" + Game::GetString("_boss_" + std::to_string(held->boss + 1)) + "'");
    auto desc = fitText(400, 90, line, Game::_font, 28);
    desc->x = -160;
    desc->y = -160;
    w.movie->addChild(desc);
    if (boss) childMovie(w.movie, "enemy")->goTo(std::string(boss->mov)).stop();

    // The number of won stages is also the index of the stage to play. With num 1, "easy" shows
    // its done mark, "medium" gets the play button and "hard" has its icon on frame 1.
    const int num = held->num;
    for (int i = 0; i < kSpecialStages; ++i) {
        MoviePtr stage = childMovie(w.movie, kStages[std::size_t(i)]);
        auto name = fitText(170, 30, kStageLabels[std::size_t(i)], "white_font_4", 26, 0xFFFFFF);
        name->x = -85;
        name->y = -72;
        stage->addChild(name);
        auto gems = fitText(100, 40, std::to_string(held->stageRewards[std::size_t(i)]), "purple_font_1", 34,
                            0xFFFFFF);
        gems->name = "reward_txt";
        gems->x = -20;
        gems->y = 10;
        stage->addChild(gems);
        childMovie(stage, "money")->goTo(1).stop();
        DisplayPtr done = stage->getChildByName("done");
        const bool won = i < num;
        done->visible = won;
        gems->visible = !won;
        childMovie(stage, "money")->visible = !won;
        childMovie(stage, "ic")->goTo(i <= num ? 0 : 1).stop();
        if (i == num) play->x = stage->x;
    }
    // With every stage won there is nothing to play or cancel, which leaves the close button.
    play->visible = skip->visible = num < kSpecialStages;
    // Under the last stage the play button would lie beneath the skip button, which takes the slot that
    // the first stage's play button has left.
    if (num == kSpecialStages - 1) skip->x = childMovie(w.movie, kStages[0])->x;

    // One stage is paid per opening: with two won and none paid, this opening pays the first and
    // the next one pays the second.
    if (held->num > held->numrewarded) {
        Game::playSound("shop_buy");
        DisplayPtr done =
            w.movie->getChildByPath(std::string(kStages[std::size_t(held->numrewarded)]) + "/done");
        // The mark starts at one and a half times its own scale and settles back within a second.
        const float s = done->scaleX;
        done->scaleX = done->scaleY = s * 1.5f;
        tweens().to(done, 1, TweenVars{.to = {{TweenProp::Scale, s}}, .ease = Ease::BackOut});
        held->numrewarded = std::min(held->numrewarded, kSpecialStages - 1);
        addCapped(Game::_data->heroObject.gem, held->stageRewards[std::size_t(held->numrewarded)]);
        ++held->numrewarded;
        afterPayout();
    }

    bindButton(play, [close] {
        close();
        Game::inst->SwitchWindow("menu", "game", -2);
    });
    // Closing leaves an unfinished task held. Once all stages are won the other buttons are
    // hidden, so closing is what ends the task.
    bindButton(shut, [this, close] {
        close();
        // Read from the record again, since this runs long after the window was built and the task
        // may have changed.
        std::optional<Task>& task = Game::_data->heroObject.currentTask;
        if (task && task->id == TaskKind::Special && task->num >= kSpecialStages) {
            endTask(*Game::_data, wallNowMs());
            Game::inst->writeSO();
            endTaskOnGiver();
        }
    });
    // Gives the task up at whatever stage it has reached; this handler pays nothing.
    bindButton(skip, [this, close] {
        close();
        endTask(*Game::_data, wallNowMs());
        Game::inst->writeSO();
        endTaskOnGiver();
    });
}

}  // namespace bw
