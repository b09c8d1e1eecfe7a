// Runs a driver script: one command a line, and blocks that repeat until the game reaches a state.
//
//   repeat N CHECK
//     ...
//   end
//
// runs its body while CHECK, a command that only looks (`expect`, `atleast`, `visible`, `seen`), fails,
// at most N times, and fails if CHECK still fails after the last pass. A play through the game whose length
// depends on the bot's luck (runs until a boss falls, until a task is done) is written once that way.
#pragma once

#include <iosfwd>
#include "driver.h"

namespace bw::drive {

// Runs the script as it is read (a block once it is read whole), printing each command's answer; on
// the first failure it names the line on stderr and returns false.
bool runScript(Driver& driver, std::istream& script, std::ostream& answers);

}  // namespace bw::drive
