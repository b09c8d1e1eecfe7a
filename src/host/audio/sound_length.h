// Reads how long a sound file plays without decoding it: Ogg Vorbis and PCM WAV, the formats the game ships
// and the tests write.
#pragma once

#include <optional>
#include <string>

namespace bw::host {

// Milliseconds of one pass through the file, or nothing, with `error` saying what was wrong.
std::optional<double> soundLengthMs(const std::string& path, std::string& error);

}  // namespace bw::host
