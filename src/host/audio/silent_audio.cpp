/*
 * Keeps the books of playback without a device: loading measures a file, starting it stores a
 * Voice stamped with the clock, and position and end are worked out from that stamp when asked.
 * Nothing happens at the moment a voice ends. It stays in voices_ until the next start sweeps it
 * out or it is stopped, so readers must check ended().
 */
#include "host/audio/silent_audio.h"

#include <cmath>

#include "host/audio/sound_length.h"

namespace bw::host {

SilentAudio::SilentAudio(std::function<double()> clockMs) : clockMs_(std::move(clockMs)) {}

std::optional<platform::Sound> SilentAudio::load(const std::string& path, platform::SoundKind kind,
                                                 std::string& error) {
    auto length = soundLengthMs(path, error);
    if (!length) return std::nullopt;
    sounds_.push_back({path, kind, *length});
    return platform::Sound{static_cast<int>(sounds_.size())};
}

platform::Channel SilentAudio::play(platform::Sound sound, double positionMs, int loops, double volume) {
    if (sound.id < 1 || sound.id > static_cast<int>(sounds_.size())) return {};
    bool track = sounds_[sound.id - 1].kind == platform::SoundKind::Track;
    // Ended channels are dropped here so that a long session does not pile them up; one track streams at a
    // time, so a new one silences the last.
    std::erase_if(voices_, [&](const auto& entry) {
        return ended(entry.second) ||
               (track && sounds_[entry.second.sound - 1].kind == platform::SoundKind::Track);
    });
    std::uint64_t id = nextChannel_++;
    voices_[id] = Voice{sound.id, clockMs_(), positionMs, loops, volume};
    return platform::Channel{id};
}

// The rest of the first pass plus the full repeats: a 1000 ms sound started at 250 with 2 loops
// ends 750 + 2000 = 2750 ms after its start.
bool SilentAudio::ended(const Voice& voice) const {
    double length = sounds_[voice.sound - 1].lengthMs;
    return clockMs_() - voice.startedAt >= (length - voice.startMs) + voice.loops * length;
}

const SilentAudio::Voice* SilentAudio::find(platform::Channel channel) const {
    auto it = voices_.find(channel.id);
    if (it == voices_.end() || ended(it->second)) return nullptr;
    return &it->second;
}

double SilentAudio::position(platform::Channel channel) const {
    const Voice* voice = find(channel);
    if (!voice) return 0;
    // Wraps at the sound's length: started at 250 in a 1000 ms sound, it stands at 150 after 900
    // ms.
    return std::fmod(voice->startMs + clockMs_() - voice->startedAt, sounds_[voice->sound - 1].lengthMs);
}

void SilentAudio::stop(platform::Channel channel) { voices_.erase(channel.id); }

// May reach a voice that has ended but is not swept out yet; that has no effect, as playing()
// skips it.
void SilentAudio::setVolume(platform::Channel channel, double volume) {
    auto it = voices_.find(channel.id);
    if (it != voices_.end()) it->second.volume = volume;
}

void SilentAudio::stopAll() { voices_.clear(); }

std::vector<SilentAudio::Playing> SilentAudio::playing() const {
    std::vector<Playing> out;
    for (const auto& [id, voice] : voices_) {
        if (!ended(voice)) out.push_back({sounds_[voice.sound - 1].path, voice.volume, position({id})});
    }
    return out;
}

}  // namespace bw::host
