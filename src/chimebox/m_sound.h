// One loaded sound with fades. Plays overlap: a new start does not stop the channel of the last one.
// Fades step the applied volume by 0.05 every 40 ms, so a full fade takes 0.8 s.
#pragma once

#include <optional>

#include "chimebox/i_playable.h"
#include "engine/timers.h"
#include "platform/audio.h"

namespace bw {

class MSound final : public IPlayable {
public:
    static constexpr double kFadeStepMs = 40;
    static constexpr int kFadeMaxTicks = 100;
    static constexpr double kFadeStep = 0.05;

    // `sound` is nothing when its asset is missing; such a sound never starts. `loops` counts the repeats
    // after the first pass.
    MSound(platform::Audio& audio, TimerQueue& timers, std::optional<platform::Sound> sound, double loops = 0,
           double volume = 1);
    // The fade timer calls back into this object, so it stays where it was made.
    MSound(const MSound&) = delete;
    MSound& operator=(const MSound&) = delete;

    std::optional<platform::Channel> play(std::optional<double> position = std::nullopt) override;
    void fadeIn() override;
    void fadeOut() override;
    double stop() override;

    bool loaded() const { return _sound.has_value(); }
    // The volume now applied to the channel, 0 to 1.
    double transform() const { return _transform; }

private:
    void stopFadeTimer() { _timer.stop(); }
    void fadeInTick();
    void fadeOutTick();
    void applyVolume();

    platform::Audio& audio_;
    TimerQueue& timers_;

    std::optional<platform::Sound> _sound;
    std::optional<platform::Channel> _lastchannel;
    double _starttime = 0;
    double _loops;
    Timer _timer;  // ends with this sound
    double _volume;
    double _transform = 1;
};

}  // namespace bw
