/*
 * Tries the mixer first and falls back to SilentAudio, so a caller gets a working object either
 * way; clockMs matters only in the fallback.
 */
#include "host/audio/open_audio.h"

#include <iostream>

#include "host/audio/mixer_audio.h"
#include "host/audio/silent_audio.h"

namespace bw::host {

std::unique_ptr<platform::Audio> openAudio(std::function<double()> clockMs) {
    std::string error;
    if (auto mixer = MixerAudio::open(error)) return mixer;
    std::cerr << "audio: no output device" << (error.empty() ? "" : " (" + error + ")")
              << ", the game plays silently\n";
    return std::make_unique<SilentAudio>(std::move(clockMs));
}

}  // namespace bw::host
