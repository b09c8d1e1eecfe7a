/*
 * Plays one sound and moves its volume with a single repeating timer. Starting, fading and
 * stopping each cancel that timer first, so two fades never pull against each other. Only the
 * newest channel is tracked, so fades and stops act on that one alone.
 */
#include "chimebox/m_sound.h"

namespace bw {
namespace {
// Twenty steps of 0.05 do not add up to exactly 1 in binary.
constexpr double kSlack = 1e-9;
}  // namespace

MSound::MSound(platform::Audio& audio, TimerQueue& timers, std::optional<platform::Sound> sound, double loops,
               double volume)
    : audio_(audio), timers_(timers), _sound(sound), _loops(loops), _volume(volume) {}

std::optional<platform::Channel> MSound::play(std::optional<double> position) {
    stopFadeTimer();
    _transform = _volume;
    if (!_sound) return std::nullopt;
    _lastchannel = audio_.play(*_sound, position.value_or(_starttime), static_cast<int>(_loops), _transform);
    return _lastchannel;
}

void MSound::fadeIn() {
    stopFadeTimer();
    _transform = 0;
    // Unlike play(), a fade-in ends the previous channel, so a restarted track does not overlap
    // itself.
    if (_lastchannel) audio_.stop(*_lastchannel);
    if (!_sound) return;
    _lastchannel = audio_.play(*_sound, _starttime, static_cast<int>(_loops), 0.0);
    // Reaching volume 1 takes 20 ticks, so the tick's own end test stops the timer well before the
    // limit of 100.
    _timer = timers_.start(kFadeStepMs, kFadeMaxTicks, [this] { fadeInTick(); });
}

void MSound::fadeOut() {
    stopFadeTimer();
    if (_transform <= 0) return;
    _timer = timers_.start(kFadeStepMs, kFadeMaxTicks, [this] { fadeOutTick(); });
}

double MSound::stop() {
    stopFadeTimer();
    if (!_lastchannel) return 0;
    double position = audio_.position(*_lastchannel);
    audio_.stop(*_lastchannel);
    return position;
}

void MSound::fadeInTick() {
    _transform += kFadeStep;
    if (_transform >= _volume - kSlack) {
        _transform = _volume;
        stopFadeTimer();
    }
    applyVolume();
}

void MSound::fadeOutTick() {
    _transform -= kFadeStep;
    if (_transform <= kSlack) {
        _transform = 0;
        // stop() also cancels the timer, so no tick follows the one that reaches silence.
        stop();
    }
    applyVolume();
}

void MSound::applyVolume() {
    if (_lastchannel) audio_.setVolume(*_lastchannel, _transform);
}

}  // namespace bw
