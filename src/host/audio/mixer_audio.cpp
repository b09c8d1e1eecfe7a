/*
 * Turns sound requests into SDL_mixer calls and hands out channel ids that go stale once their
 * slot is reused. Loading fills sounds_; starting a sound ends in claim(), which records the start
 * in slots_. The calls that take a channel id pass it through live() first, so an old id cannot
 * touch a newer sound. An effect started partway plays from a view into the loaded samples.
 */
#include "host/audio/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

namespace bw::host {
namespace {

constexpr int kRate = 44100;
// 512 frames keep an effect within 12 ms of its request without underruns on a loaded desktop.
constexpr int kBufferFrames = 512;
constexpr int kMusicSlot = MixerAudio::kChannels;

// Every sound plays 6 dB under its baked level: SDL_mixer clamps as it sums, and a held machine gun among
// three explosions over the music peaks at -2.7 dBFS with this headroom, but clips without it.
constexpr double kHeadroom = 0.5;

// SDL_mixer's full volume is 128, so 1.0 becomes 64 and 0.25 becomes 16; values outside 0 to 1 are
// clamped first.
int mixVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * kHeadroom * MIX_MAX_VOLUME));
}

// A channel id packs the slot index and the generation of the start it names.
platform::Channel pack(int index, std::uint32_t generation) {
    // The index takes the low 8 bits, enough for 0 to 48: generation 2 on slot 3 gives 0x203,
    // which live() takes apart again.
    return {(static_cast<std::uint64_t>(generation) << 8) | static_cast<std::uint64_t>(index)};
}

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudio>(new MixerAudio());
}

MixerAudio::~MixerAudio() {
    // Playback ends first, then the views go, then the samples they point into, and the device
    // closes last.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (int i = 0; i < kChannels; ++i) releaseOffsetChunk(i);
    for (auto& s : sounds_) {
        if (s.chunk) Mix_FreeChunk(s.chunk);
        if (s.music) Mix_FreeMusic(s.music);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<platform::Sound> MixerAudio::load(const std::string& path, platform::SoundKind kind,
                                                std::string& error) {
    // The mixer's own words for a missing file depend on the kind of sound ("with NULL src").
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "no such file";
        return std::nullopt;
    }
    Loaded loaded;
    if (kind == platform::SoundKind::Track) {
        loaded.music = Mix_LoadMUS(path.c_str());
        if (loaded.music) loaded.lengthMs = Mix_MusicDuration(loaded.music) * 1000.0;
    } else {
        loaded.chunk = Mix_LoadWAV(path.c_str());
        if (loaded.chunk) {
            int rate = 0, channels = 0;
            Uint16 format = 0;
            // Mix_LoadWAV has converted the samples to the device's format, so the length follows
            // from that and not from the file's own: 176400 bytes at 4 bytes a frame and 44100 Hz
            // make 1000 ms.
            Mix_QuerySpec(&rate, &format, &channels);
            int frameBytes = channels * (SDL_AUDIO_BITSIZE(format) / 8);
            const Uint32 frames = loaded.chunk->alen / frameBytes;  // a trailing partial frame is not played
            loaded.lengthMs = 1000.0 * frames / rate;
        }
    }
    if (!loaded.chunk && !loaded.music) {
        std::string why = Mix_GetError();
        if (!why.empty()) why[0] = char(std::tolower(static_cast<unsigned char>(why[0])));
        error = why.empty() ? "not a readable sound" : "not a readable sound (" + why + ")";
        return std::nullopt;
    }
    sounds_.push_back(loaded);
    return platform::Sound{static_cast<int>(sounds_.size())};
}

platform::Channel MixerAudio::play(platform::Sound sound, double positionMs, int loops, double volume) {
    if (sound.id < 1 || sound.id > static_cast<int>(sounds_.size())) return {};
    const Loaded& s = sounds_[sound.id - 1];
    if (s.music) {
        // Mix_Music counts plays, not repeats, and takes -1 for without end.
        int plays = loops >= 0 ? loops + 1 : -1;
        if (Mix_FadeInMusicPos(s.music, plays, 0, positionMs / 1000.0) != 0) return {};
        Mix_VolumeMusic(mixVolume(volume));
        return claim(kMusicSlot, sound.id, positionMs, nullptr);
    }

    Mix_Chunk* chunk = s.chunk;
    Mix_Chunk* offsetChunk = nullptr;
    if (positionMs > 0) {
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        Uint32 frameBytes = channels * (SDL_AUDIO_BITSIZE(format) / 8);
        // Cut to a whole frame before scaling to bytes, or the channels would be read out of step:
        // 250 ms at 44100 Hz is 11025 frames, or 44100 bytes at 4 a frame.
        Uint32 offset = static_cast<Uint32>(positionMs * rate / 1000.0) * frameBytes;
        if (offset >= s.chunk->alen) return {};
        // The new chunk borrows the sound's buffer without copying it; the buffers in sounds_ are
        // freed only in the destructor, after the views.
        offsetChunk = Mix_QuickLoad_RAW(s.chunk->abuf + offset, s.chunk->alen - offset);
        chunk = offsetChunk;
    }
    int index = Mix_PlayChannel(-1, chunk, loops);
    if (index < 0) {
        // Every channel is busy: the effect that has sounded longest gives way.
        Mix_HaltChannel(Mix_GroupOldest(-1));
        index = Mix_PlayChannel(-1, chunk, loops);
    }
    if (index < 0) {
        // claim() has not taken the view yet, so it would leak if it were not freed here.
        if (offsetChunk) Mix_FreeChunk(offsetChunk);
        return {};
    }
    Mix_Volume(index, mixVolume(volume));
    return claim(index, sound.id, positionMs, offsetChunk);
}

// Called once the mixer has started the sound. An effect that ran out by itself leaves its view in
// the slot, so that is released before the pointer is overwritten. The new generation makes the id
// of the slot's previous start stale.
platform::Channel MixerAudio::claim(int index, int sound, double positionMs, Mix_Chunk* offsetChunk) {
    if (index != kMusicSlot) releaseOffsetChunk(index);
    Slot& slot = slots_[index];
    slot.generation = (slot.generation + 1) & 0xFFFFFF;
    slot.sound = sound;
    slot.startedAt = SDL_GetTicks64();
    slot.startMs = positionMs;
    slot.offsetChunk = offsetChunk;
    return pack(index, slot.generation);
}

int MixerAudio::live(platform::Channel channel) const {
    if (channel.id == 0) return -1;
    int index = static_cast<int>(channel.id & 0xFF);
    // The bounds test must come before the array access, since the low byte can hold up to 255.
    // With slot 3 at generation 3, id 0x203 gives -1 even while the channel plays.
    if (index > kMusicSlot || slots_[index].generation != (channel.id >> 8)) return -1;
    bool playing = index == kMusicSlot ? Mix_PlayingMusic() != 0 : Mix_Playing(index) != 0;
    return playing ? index : -1;
}

double MixerAudio::position(platform::Channel channel) const {
    int index = live(channel);
    if (index < 0) return 0;
    const Slot& slot = slots_[index];
    const Loaded& s = sounds_[slot.sound - 1];
    if (index == kMusicSlot) return Mix_GetMusicPosition(s.music) * 1000.0;
    // Effects are timed by SDL's clock, not by the mixer: a 1000 ms sound looping from its
    // beginning stands at 500 after 2500 ms.
    double at = slot.startMs + static_cast<double>(SDL_GetTicks64() - slot.startedAt);
    return s.lengthMs > 0 ? std::fmod(at, s.lengthMs) : 0;
}

void MixerAudio::stop(platform::Channel channel) {
    int index = live(channel);
    if (index < 0) return;
    if (index == kMusicSlot) {
        Mix_HaltMusic();
    } else {
        Mix_HaltChannel(index);
        releaseOffsetChunk(index);
    }
}

void MixerAudio::setVolume(platform::Channel channel, double volume) {
    int index = live(channel);
    if (index < 0) return;
    if (index == kMusicSlot) {
        Mix_VolumeMusic(mixVolume(volume));
    } else {
        Mix_Volume(index, mixVolume(volume));
    }
}

// Generations stay as they are; the old ids go dead because live() finds their channels idle.
void MixerAudio::stopAll() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (int i = 0; i < kChannels; ++i) releaseOffsetChunk(i);
}

void MixerAudio::releaseOffsetChunk(int index) {
    Slot& slot = slots_[index];
    if (!slot.offsetChunk) return;
    Mix_FreeChunk(slot.offsetChunk);  // halts the channel first if it still plays it
    slot.offsetChunk = nullptr;
}

}  // namespace bw::host
