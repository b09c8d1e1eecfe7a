// Playback through SDL_mixer. Effects are decoded chunks on kChannels mixing channels, enough for a held
// machine gun among explosions; when every channel is busy the oldest effect gives way. Tracks stream as
// Mix_Music, one at a time.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"

struct Mix_Chunk;
struct _Mix_Music;  // NOLINT(bugprone-reserved-identifier): SDL_mixer's own name for Mix_Music

namespace bw::host {

class MixerAudio final : public platform::Audio {
public:
    static constexpr int kChannels = 48;

    // The default output device, opened; nothing when there is none, with `error` saying why.
    static std::unique_ptr<MixerAudio> open(std::string& error);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    std::optional<platform::Sound> load(const std::string& path, platform::SoundKind kind,
                                        std::string& error) override;
    platform::Channel play(platform::Sound sound, double positionMs, int loops, double volume) override;
    double position(platform::Channel channel) const override;
    void stop(platform::Channel channel) override;
    void setVolume(platform::Channel channel, double volume) override;
    void stopAll() override;

private:
    MixerAudio() = default;

    struct Loaded {
        Mix_Chunk* chunk = nullptr;
        _Mix_Music* music = nullptr;
        double lengthMs = 0;
    };
    // What a mixing channel (or, at index kChannels, the music stream) last started.
    struct Slot {
        std::uint32_t generation = 0;
        int sound = 0;
        std::uint64_t startedAt = 0;  // SDL ticks, ms
        double startMs = 0;
        Mix_Chunk* offsetChunk = nullptr;  // a view into the sound when it starts past its beginning
    };
    platform::Channel claim(int index, int sound, double positionMs, Mix_Chunk* offsetChunk);
    // The slot index of a channel that still plays what it was started with, or -1.
    int live(platform::Channel channel) const;
    void releaseOffsetChunk(int index);

    std::vector<Loaded> sounds_;  // Sound id n is sounds_[n - 1]
    std::array<Slot, kChannels + 1> slots_{};
};

}  // namespace bw::host
