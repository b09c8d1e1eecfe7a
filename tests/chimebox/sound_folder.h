// A temporary folder of silent WAV files standing in for the baked sounds, and the rig that plays them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "chimebox/sound_table.h"
#include "engine/timers.h"
#include "host/audio/silent_audio.h"

namespace bw::testing {

// Mono 16-bit WAV at 1 kHz: lengths are whole milliseconds.
inline void writeWav(const std::filesystem::path& path, int lengthMs) {
    auto le = [](std::ofstream& out, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    std::uint32_t data = static_cast<std::uint32_t>(lengthMs) * 2;
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    le(out, 36 + data, 4);
    out << "WAVEfmt ";
    le(out, 16, 4);
    le(out, 1, 2);     // PCM
    le(out, 1, 2);     // mono
    le(out, 1000, 4);  // rate
    le(out, 2000, 4);  // bytes a second
    le(out, 2, 2);     // frame bytes
    le(out, 16, 2);    // bits
    out << "data";
    le(out, data, 4);
    out << std::string(data, '\0');
}

class TempFolder {
public:
    // A folder of its own: tests run in parallel processes, whose addresses may well be alike.
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bw_sounds_XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        path_ = pattern;
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Every asset the sound manager loads: tracks of a minute, effects of half a second.
inline void writeAllSounds(const std::filesystem::path& folder) {
    for (auto track : kTrackAssets) writeWav(folder / (std::string(track) + ".ogg"), 60000);
    auto effect = [&](const std::string& name) { writeWav(folder / ("snd_" + name + ".ogg"), 500); };
    for (auto name : kSingleEffects) effect(std::string(name));
    for (const auto& group : kSoundGroups) {
        for (int s = 0; s < group.setCount; ++s) {
            for (int k = 1; k <= group.sets[s].count; ++k)
                effect(std::string(group.sets[s].prefix) + std::to_string(k));
        }
    }
}

// The file stem of each channel heard now, with its volume.
struct Heard {
    std::string name;
    double volume;
    double positionMs;
};
inline std::vector<Heard> heard(const host::SilentAudio& audio) {
    std::vector<Heard> out;
    for (const auto& p : audio.playing()) {
        out.push_back({std::filesystem::path(p.path).stem().string(), p.volume, p.positionMs});
    }
    return out;
}

}  // namespace bw::testing
