// When the task giver hands out a task and which one: a weighted pool of daily tasks sized by the
// player's records and boss kills, turned into a special task of three boss fights every other roll
// once two bosses have fallen. Plain functions of the record, the wall clock (milliseconds) and the
// random source (`draw` gives a uniform number in [0, 1) per call).
#pragma once

#include "data/data.h"

#include <cstdint>
#include <functional>

namespace bw {

using Draw = std::function<double()>;

// The wait between tasks, in seconds.
inline constexpr std::int64_t kTaskPauseSeconds = 5400;

// The giver is in the saloon: after the first runs and the bar game's introduction.
bool taskGiverPresent(const Data& data);
// A new task is rolled on this saloon entry.
bool taskDue(const Data& data, std::int64_t nowMs);
// Seconds until the next task may come (the barman's answer); 0 or less once it may.
std::int64_t secondsToNextTask(const Tutorial& tutorial, std::int64_t nowMs);

// A new task for this record. Draws, in order: the "killgun" weapon, the pick, the reward, and for a
// special task its boss.
Task rollTask(const Data& data, const Draw& draw);

// Rolls a task and gives it to the player: the record's task, `wasTask` and the task clock.
void defineNewTask(Data& data, const Draw& draw, std::int64_t nowMs);

// Drops the held task and starts the pause before the next one (a paid, ended or skipped task).
void endTask(Data& data, std::int64_t nowMs);

}  // namespace bw
