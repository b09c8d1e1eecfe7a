// Plays the game's sounds by name: switches music tracks, picks random variants, throttles bursts on the
// wall clock (milliseconds), and obeys the player's effects and music settings and the temporary mute
// that ads, the options overlay and a deactivated app hold.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "chimebox/m_bg.h"
#include "chimebox/m_sfx.h"
#include "chimebox/m_sound.h"
#include "chimebox/sound_table.h"
#include "engine/timers.h"
#include "platform/audio.h"
#include "utils/random.h"

namespace bw {

// The player's two switches, read at every request: effects (`SOUND`) and music (`MUSIC`).
struct SoundSettings {
    std::function<bool()> sound;
    std::function<bool()> music;
};

class SoundManager {
public:
    // The names asked for are kept until read; beyond this many the oldest are dropped, so a game that
    // never reads them does not grow.
    static constexpr std::size_t kRequestsKept = 65536;

    // Loads the five tracks and every effect from `folder` (files named after their assets, ".ogg");
    // a file that fails to load gets one line on `faultLine`, naming it and the fault, and stays silent.
    SoundManager(platform::Audio& audio, TimerQueue& timers, Random& random,
                 std::function<double()> wallClockMs, SoundSettings settings, const std::string& folder,
                 std::function<void(std::string_view)> debugLine,
                 std::function<void(std::string_view)> faultLine);
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    void playSound(std::string_view what = "");
    // true starts the temporary mute, false ends it; calls are not counted.
    void handleSounds(bool muteTemporaryAll);
    void stopBgSound();
    void updateSounds();

    // The names asked for since the last call, oldest first.
    std::vector<std::string> takeRequested();

    Music musicInForce() const { return currentPlayingBg; }
    bool temporaryMute() const { return temporallyNoSound; }

private:
    struct PlayedTime {
        std::string name;
        double time;
    };

    void playMusic(Music music, Track track);
    void playGroup(const SoundGroup& group);
    void playEffect(std::string_view name);
    // False while the group's throttle window since its last play is still open; records a pass.
    bool passThrottle(const SoundGroup& group);

    platform::Audio& audio_;
    Random& random_;
    std::function<double()> wallClockMs_;
    SoundSettings settings_;
    std::function<void(std::string_view)> debugLine_;

    std::array<std::unique_ptr<MSound>, kTrackAssets.size()> tracks_;
    std::map<std::string, std::unique_ptr<MSound>, std::less<>> effects_;  // by effect name, without "snd_"
    MSFX sfx_;
    MBG bg_;

    Music currentPlayingBg = Music::None;
    bool temporallyNoSound = false;
    std::vector<PlayedTime> playedTimeArr;
    std::deque<std::string> requested_;
};

}  // namespace bw
