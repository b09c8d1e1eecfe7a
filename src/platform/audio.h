// Sound playback as the game needs it: load a sound, start it on a channel, follow and stop the channel.
// Positions are milliseconds into the sound; volumes run from 0 (silent) to 1 (as baked).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace bw::platform {

// Effects are decoded whole and may overlap; a track is streamed, and starting one silences the last.
enum class SoundKind { Effect, Track };

struct Sound {
    int id = 0;
};

// A channel outlives the playback it names: once that has ended, every call on it is harmless.
struct Channel {
    std::uint64_t id = 0;
};

class Audio {
public:
    virtual ~Audio() = default;

    // The sound in the file at `path`, or nothing, with `error` saying what was wrong.
    virtual std::optional<Sound> load(const std::string& path, SoundKind kind, std::string& error) = 0;
    // Starts `sound` at `positionMs`; it plays once and then `loops` more times from its start.
    virtual Channel play(Sound sound, double positionMs, int loops, double volume) = 0;
    // Where the channel is in its sound; 0 once it has ended.
    virtual double position(Channel channel) const = 0;
    virtual void stop(Channel channel) = 0;
    virtual void setVolume(Channel channel, double volume) = 0;
    virtual void stopAll() = 0;
};

}  // namespace bw::platform
