/*
 * Sends each requested name down one of three paths: music names change the background track,
 * group names pick random variants, and the rest are looked up as single effects. The constructor
 * makes a player for every table entry, loaded or not, so a track index always finds an object.
 * Effects are held back by the setting and the temporary mute, both tested here, while music is
 * silenced through the mute inside bg_.
 */
#include "chimebox/sound_manager.h"

#include <algorithm>

namespace bw {
namespace {

std::string effectAsset(std::string_view name) { return std::string(kEffectPrefix) + std::string(name); }

}  // namespace

SoundManager::SoundManager(platform::Audio& audio, TimerQueue& timers, Random& random,
                           std::function<double()> wallClockMs, SoundSettings settings,
                           const std::string& folder, std::function<void(std::string_view)> debugLine,
                           std::function<void(std::string_view)> faultLine)
    : audio_(audio),
      random_(random),
      wallClockMs_(std::move(wallClockMs)),
      settings_(std::move(settings)),
      debugLine_(std::move(debugLine)) {
    // A failed load yields nothing, and the MSound built from it answers loaded() with false.
    // faultLine is used only during construction and is not kept.
    auto load = [&](const std::string& asset, platform::SoundKind kind) -> std::optional<platform::Sound> {
        std::string path = folder + "/" + asset + std::string(kSoundExtension);
        std::string error;
        auto sound = audio.load(path, kind, error);
        if (!sound) faultLine(path + ": " + error);
        return sound;
    };
    for (std::size_t i = 0; i < kTrackAssets.size(); ++i) {
        // Tracks repeat for as long as anyone will listen.
        tracks_[i] = std::make_unique<MSound>(
            audio, timers, load(std::string(kTrackAssets[i]), platform::SoundKind::Track), 9999);
    }
    auto addEffect = [&](const std::string& name) {
        effects_[name] =
            std::make_unique<MSound>(audio, timers, load(effectAsset(name), platform::SoundKind::Effect));
    };
    for (auto name : kSingleEffects) addEffect(std::string(name));
    for (const auto& group : kSoundGroups) {
        for (int s = 0; s < group.setCount; ++s) {
            // Variants count from 1, so "hurt" makes h1 to h6 and p1 to p6; playGroup builds the
            // same names.
            for (int k = 1; k <= group.sets[s].count; ++k)
                addEffect(std::string(group.sets[s].prefix) + std::to_string(k));
        }
    }
}

void SoundManager::playSound(std::string_view what) {
    debugLine_("play sound: " + std::string(what));
    requested_.emplace_back(what);
    // One name goes in per call, so dropping one is enough to hold the bound.
    if (requested_.size() > kRequestsKept) requested_.pop_front();

    if (what == "cover") {
        // Asking again for the music in force leaves it running; "ingame" has no such test and
        // picks a track anew each time.
        if (currentPlayingBg != Music::Cover) playMusic(Music::Cover, Track::Cover);
        return;
    }
    if (what == "menu") {
        if (currentPlayingBg != Music::Menu) playMusic(Music::Menu, Track::Menu);
        return;
    }
    if (what == "ingame") {
        // Needs the three Ingame tracks to stay adjacent in the enum: Ingame1 plus 2 is Ingame3.
        playMusic(Music::Ingame, static_cast<Track>(static_cast<int>(Track::Ingame1) + random_.below(3)));
        return;
    }
    if (what == "stopBg") {
        stopBgSound();
        return;
    }

    bool sound = settings_.sound();
    auto group =
        std::find_if(kSoundGroups.begin(), kSoundGroups.end(), [&](const auto& g) { return g.name == what; });
    if (group != kSoundGroups.end()) {
        // passThrottle comes last because it records the time when it passes; a request silenced
        // by the setting or the mute must not open a throttle window.
        if (sound && !temporallyNoSound && passThrottle(*group)) playGroup(*group);
        return;
    }
    bool alwaysHeard = std::find(kAlwaysHeard.begin(), kAlwaysHeard.end(), what) != kAlwaysHeard.end();
    // The always-heard names get past the temporary mute but still obey the effects setting.
    if (sound && (alwaysHeard || !temporallyNoSound)) playEffect(what);
}

void SoundManager::playMusic(Music music, Track track) {
    stopBgSound();
    MSound& sound = *tracks_[static_cast<int>(track)];
    if (!sound.loaded()) debugLine_("prob. no sound: " + std::string(kTrackAssets[static_cast<int>(track)]));
    // A missing track still becomes the remembered one, so no older track comes back in its place.
    bg_.play(sound);
    // Set last, because stopBgSound() above resets it to None.
    currentPlayingBg = music;
}

bool SoundManager::passThrottle(const SoundGroup& group) {
    if (group.throttleMs <= 0) return true;
    double now = wallClockMs_();
    auto last = std::find_if(playedTimeArr.begin(), playedTimeArr.end(),
                             [&](const PlayedTime& p) { return p.name == group.name; });
    if (last == playedTimeArr.end()) {
        playedTimeArr.push_back({std::string(group.name), now});
        return true;
    }
    // With a window of 50, a group played at 1000 is refused at 1050 and passes at 1051. A refusal
    // leaves the stored time alone, so a steady stream of requests still gets through now and
    // then.
    if (now - last->time <= group.throttleMs) return false;
    last->time = now;
    return true;
}

void SoundManager::playGroup(const SoundGroup& group) {
    for (int s = 0; s < group.setCount; ++s) {
        const VariantSet& set = group.sets[s];
        playEffect(std::string(set.prefix) + std::to_string(random_.below(set.count) + 1));
    }
}

void SoundManager::playEffect(std::string_view name) {
    auto it = effects_.find(name);
    // An unknown name and an effect whose file did not load end the same way, with a debug line
    // and no sound.
    if (it == effects_.end() || !it->second->loaded()) {
        debugLine_("prob. no sound: " + effectAsset(name));
        return;
    }
    sfx_.play(*it->second);
}

void SoundManager::stopBgSound() {
    updateSounds();
    currentPlayingBg = Music::None;
    bg_.stop();
}

void SoundManager::updateSounds() { bg_.setMute(!settings_.music()); }

void SoundManager::handleSounds(bool muteTemporaryAll) {
    if (muteTemporaryAll) {
        // The flag holds back later effects, the mute covers the music, and stopAll() cuts what is
        // already sounding.
        temporallyNoSound = true;
        bg_.setMute(true);
        audio_.stopAll();
        return;
    }
    // Cleared before the music test, so effects return even when music is switched off.
    temporallyNoSound = false;
    if (!settings_.music()) return;
    // With no music in force bg_ stays muted here; the next playMusic() sets its mute from the
    // setting again, by way of stopBgSound().
    if (currentPlayingBg != Music::None) bg_.setMute(false);
}

std::vector<std::string> SoundManager::takeRequested() {
    std::vector<std::string> out(std::make_move_iterator(requested_.begin()),
                                 std::make_move_iterator(requested_.end()));
    requested_.clear();
    return out;
}

}  // namespace bw
