// The desktop host's loop: a real window, real sound and the save folder, with the game stepped 60
// times a second whatever the display's rate.
#pragma once

#include "app/options.h"

namespace bw {

// Runs the game until it quits; the process's exit status.
int runDesktop(const GameOptions& options);

}  // namespace bw
