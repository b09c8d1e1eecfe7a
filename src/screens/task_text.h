// The saloon's texts that are made from the record: a held task as the task giver's bubble and the
// run's reminder show it, its reward, and the barman's time answers.
#pragma once

#include <cstdint>
#include <string>

#include "data/task.h"

namespace bw {

// The bubble's line for a task in progress: its kind's text with its markers filled, and the
// progress on a second line once some is made on a target above 1.
std::string taskBubbleText(const Task& task);

// "%REWARD" filled: the gems and the currency's name.
std::string rewardText(int gems);

// Whole seconds as hours, minutes and seconds: 5399 reads "1:29:59", 59 reads "0:00:59".
std::string secondsToTimecode(std::int64_t seconds);

}  // namespace bw
