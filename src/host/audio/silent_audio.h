// Playback that makes no sound but keeps every channel as a device would: it starts, reports its position,
// loops and ends by the clock it is handed. The headless driver hands it simulated time; tests read what
// is sounding through `playing`.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace bw::host {

class SilentAudio final : public platform::Audio {
public:
    // `clockMs` is the time that channels play by, in milliseconds.
    explicit SilentAudio(std::function<double()> clockMs);

    std::optional<platform::Sound> load(const std::string& path, platform::SoundKind kind,
                                        std::string& error) override;
    platform::Channel play(platform::Sound sound, double positionMs, int loops, double volume) override;
    double position(platform::Channel channel) const override;
    void stop(platform::Channel channel) override;
    void setVolume(platform::Channel channel, double volume) override;
    void stopAll() override;

    struct Playing {
        std::string path;
        double volume;
        double positionMs;
    };
    // The channels that would be heard now, oldest first.
    std::vector<Playing> playing() const;

private:
    struct Loaded {
        std::string path;
        platform::SoundKind kind;
        double lengthMs;
    };
    struct Voice {
        int sound;
        double startedAt;
        double startMs;  // where in the sound it started
        int loops;
        double volume;
    };
    bool ended(const Voice& voice) const;
    const Voice* find(platform::Channel channel) const;

    std::function<double()> clockMs_;
    std::vector<Loaded> sounds_;             // Sound id n is sounds_[n - 1]
    std::map<std::uint64_t, Voice> voices_;  // by channel id, which grows with each start
    std::uint64_t nextChannel_ = 1;
};

}  // namespace bw::host
