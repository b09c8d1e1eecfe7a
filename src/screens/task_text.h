// The text of a held task as the task giver's bubble and the run's reminder show it.
#pragma once

#include <string>

#include "data/task.h"

namespace bw {

// The bubble's line for a task in progress: its kind's text with its markers filled, and the
// progress on a second line once some is made on a target above 1.
std::string taskBubbleText(const Task& task);

// "%REWARD" filled: the gems and the currency's name.
std::string rewardText(int gems);

}  // namespace bw
