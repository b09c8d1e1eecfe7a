// Chooses the game's playback: the output device when there is one, else silence by the given clock.
#pragma once

#include <functional>
#include <memory>

#include "platform/audio.h"

namespace bw::host {

// With no device, says so in one line on stderr and plays silently, channels kept by `clockMs`.
std::unique_ptr<platform::Audio> openAudio(std::function<double()> clockMs);

}  // namespace bw::host
