// The bar game as the driver sees and plays it.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>

namespace bw {
class Main;
}

namespace bw::drive {

// `score`, `life`, `oboima` and the rest of the round, or null when no bar game is shown.
nlohmann::json minigameState();
// Plays the bar game for `frames` frames by taps alone: shoots what is worth shooting, spares the
// animals, and presses through the intro, the countdown and the end panel's replay.
void autoplayMinigame(Main& main, long frames, const std::function<void()>& step);

}  // namespace bw::drive
