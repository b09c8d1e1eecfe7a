/*
 * Builds task, reward and time texts from the values passed in, without keeping state. The task
 * text comes from Game::GetString by kind, and its markers are then filled one after another, the
 * gun only if the task has one.
 */
#include "screens/task_text.h"

#include <fmt/format.h>

#include "shell/game.h"
#include "texts/placeholder.h"

namespace bw {

// Hours are not wrapped into days: 90000 reads "25:00:00".
std::string secondsToTimecode(std::int64_t s) {
    return fmt::format("{}:{:02}:{:02}", s / 3600, (s / 60) % 60, s % 60);
}

std::string rewardText(int gems) { return std::to_string(gems) + " " + Game::GetString("_gemsName"); }

std::string taskBubbleText(const Task& task) {
    std::string text = Game::GetString("_reward_" + std::string(taskKindText(task.id)));
    text = fillPlaceholder(text, Placeholder::reward, rewardText(task.reward));
    text = fillPlaceholder(text, Placeholder::num, std::to_string(task.num));
    if (task.gun)
        text =
            fillPlaceholder(text, Placeholder::gun, Game::GetString("_" + std::string(weaponKey(*task.gun))));
    text = fillPlaceholder(text, Placeholder::character, Game::GetString("_char2_name"));
    // A target of 5 with 2 done adds "(2/5)".
    if (task.num > 1 && task.progress > 0)
        text += "\n(" + std::to_string(task.progress) + "/" + std::to_string(task.num) + ")";
    return text;
}

}  // namespace bw
