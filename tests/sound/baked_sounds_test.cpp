// Checks the rendered sounds themselves: every asset the sound manager loads is there, audible, unclipped,
// starts at once and ends without a click; music loops without a seam and sits under the effects.
#include <gtest/gtest.h>
#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "chimebox/sound_table.h"

namespace bw {
namespace {

// A file that does not decode leaves mono empty, so tests assert on that before they use the
// samples. mono has one entry per frame, so its size divided by rate is the length in seconds.
struct Pcm {
    int channels = 0;
    int rate = 0;
    std::vector<float> mono;  // -1 to 1, channels averaged
    double peak = 0;          // of any channel
    int fullScale = 0;        // samples at the 16-bit limit
};

Pcm decode(const std::filesystem::path& path) {
    Pcm pcm;
    short* data = nullptr;
    // frames counts samples per channel, while data holds the channels interleaved: in stereo,
    // frame 3 is at data[6] and data[7].
    int frames = stb_vorbis_decode_filename(path.c_str(), &pcm.channels, &pcm.rate, &data);
    if (frames <= 0 || !data) return pcm;
    pcm.mono.resize(frames);
    for (int f = 0; f < frames; ++f) {
        double sum = 0;
        for (int c = 0; c < pcm.channels; ++c) {
            short s = data[f * pcm.channels + c];
            sum += s;
            // The peak is taken per channel before averaging, as channels in opposite phase would
            // cancel out in mono. The short is widened to int first, so -32768 gives exactly 1.0.
            pcm.peak = std::max(pcm.peak, std::abs(s) / 32768.0);
            if (s >= 32767 || s <= -32768) ++pcm.fullScale;
        }
        pcm.mono[f] = static_cast<float>(sum / pcm.channels / 32768.0);
    }
    // The decoder allocates data with malloc and leaves it to the caller to release.
    std::free(data);
    return pcm;
}

// from must not exceed x.size(), or the unsigned subtraction wraps round. A count that runs past
// the end is cut to what is left, and an empty range gives 0.
double rms(const std::vector<float>& x, std::size_t from, std::size_t count) {
    double sum = 0;
    count = std::min(count, x.size() - from);
    for (std::size_t i = from; i < from + count; ++i) sum += double(x[i]) * x[i];
    return count ? std::sqrt(sum / count) : 0;
}

// Full scale, 1.0, is 0 dB, 0.1 is -20 dB and 0.5 about -6 dB. The floor of 1e-9 makes silence
// -180 dB instead of minus infinity.
double db(double v) { return 20 * std::log10(std::max(v, 1e-9)); }

// Names come without their "snd_", which callers add. Members of a set are numbered from 1, so a
// set with a count of 3 gives its prefix followed by 1, 2 and 3.
std::vector<std::string> effectNames() {
    std::vector<std::string> names(kSingleEffects.begin(), kSingleEffects.end());
    for (const auto& group : kSoundGroups) {
        for (int s = 0; s < group.setCount; ++s) {
            for (int k = 1; k <= group.sets[s].count; ++k)
                names.push_back(std::string(group.sets[s].prefix) + std::to_string(k));
        }
    }
    return names;
}

// Decoding is slow, so the suite does it once into a static map that the tests only read.
class BakedSounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const char* assets = std::getenv("BRASSWICK_ASSETS");
        // The assertion returns from the set-up here, before a null pointer can reach the path
        // constructor.
        ASSERT_NE(assets, nullptr) << "BRASSWICK_ASSETS names the baked assets folder";
        folder_ = std::filesystem::path(assets) / "sounds";
        for (auto track : kTrackAssets) sounds_[std::string(track)] = decode(path(std::string(track)));
        for (const auto& name : effectNames()) sounds_["snd_" + name] = decode(path("snd_" + name));
    }
    static std::filesystem::path path(const std::string& asset) {
        return folder_ / (asset + std::string(kSoundExtension));
    }
    // at() throws for a name that was never loaded, where operator[] would quietly add an empty
    // sound.
    static const Pcm& sound(const std::string& asset) { return sounds_.at(asset); }

    static std::filesystem::path folder_;
    static std::map<std::string, Pcm> sounds_;
};
std::filesystem::path BakedSounds::folder_;
std::map<std::string, Pcm> BakedSounds::sounds_;

TEST_F(BakedSounds, EveryAssetIsThereAudibleAndUnclipped) {
    // Missing files count too, since a failed decode still stores an empty Pcm. Two equal names
    // would share one key and lower the number.
    EXPECT_EQ(sounds_.size(), 101u);
    for (const auto& [name, pcm] : sounds_) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(pcm.mono.empty()) << path(name) << " is missing or unreadable";
        EXPECT_EQ(pcm.rate, 44100);
        EXPECT_GT(db(pcm.peak), -20) << "too quiet to hear in play";
        EXPECT_GT(db(rms(pcm.mono, 0, pcm.mono.size())), -45) << "nearly silent";
        EXPECT_EQ(pcm.fullScale, 0) << "clipped";
        // -0.3 dB is about 0.966 of full scale.
        EXPECT_LT(db(pcm.peak), -0.3) << "no headroom";
    }
}

TEST_F(BakedSounds, EffectsStartAtOnceAndEndWithoutAClick) {
    for (const auto& name : effectNames()) {
        const Pcm& pcm = sound("snd_" + name);
        SCOPED_TRACE(name);
        ASSERT_FALSE(pcm.mono.empty());
        EXPECT_EQ(pcm.channels, 1);
        // The threshold follows the sound's own peak, so quiet and loud effects are judged alike.
        // The iterator's distance from the start is in samples, and at 44100 the 10 ms limit is
        // 441 of them.
        auto loud = std::find_if(pcm.mono.begin(), pcm.mono.end(), [&](float s) {
            return std::abs(s) > pcm.peak * 0.1;
        });  // 20 dB under the peak
        EXPECT_LT(loud - pcm.mono.begin(), pcm.rate / 100) << "starts later than 10 ms";
        // 44100 / 1000 gives 44 samples. The loudest of them must stay below a twentieth of the
        // peak, about -26 dB from it.
        std::size_t lastMs = pcm.rate / 1000;
        double tail = 0;
        for (std::size_t i = pcm.mono.size() - lastMs; i < pcm.mono.size(); ++i)
            tail = std::max(tail, double(std::abs(pcm.mono[i])));
        EXPECT_LT(tail, pcm.peak * 0.05) << "ends on a click";
        EXPECT_LT(pcm.mono.size(), std::size_t(pcm.rate) * 5) << "rings too long for an effect";
    }
}

TEST_F(BakedSounds, MusicLoopsWithoutASeam) {
    for (auto track : kTrackAssets) {
        const Pcm& pcm = sound(std::string(track));
        SCOPED_TRACE(std::string(track));
        ASSERT_FALSE(pcm.mono.empty());
        EXPECT_EQ(pcm.channels, 2);
        EXPECT_GE(pcm.mono.size(), std::size_t(pcm.rate) * 60) << "shorter than a minute";
        // The music plays right up to the seam: no gap before the loop starts again ...
        std::size_t window = pcm.rate / 20;
        EXPECT_GT(db(rms(pcm.mono, pcm.mono.size() - window, window)), -45);
        // ... and the step across it is no larger than the steps just before and after it.
        double largestStep = 0;
        // The pairs run from samples 0 and 1 to 62 and 63 at the head, and cover the last 64
        // samples likewise. None spans the seam, so the step there is measured against independent
        // ones.
        for (std::size_t i = 1; i < 64; ++i) {
            largestStep = std::max(largestStep, double(std::abs(pcm.mono[i] - pcm.mono[i - 1])));
            std::size_t j = pcm.mono.size() - i;
            largestStep = std::max(largestStep, double(std::abs(pcm.mono[j] - pcm.mono[j - 1])));
        }
        // The 1e-3, about 33 steps of 16-bit sound, keeps a nearly flat passage from setting a
        // limit of almost zero.
        EXPECT_LE(std::abs(pcm.mono.front() - pcm.mono.back()), 2 * largestStep + 1e-3);
    }
}

TEST_F(BakedSounds, MusicSitsUnderTheEffectsAndClicksUnderTheGuns) {
    auto loudness = [&](const std::string& asset) {
        const Pcm& pcm = sound(asset);
        // The loudest 50 ms: how hard the sound hits, not how long it lasts.
        double best = 0;
        // 2205 samples are 50 ms at 44100. Windows overlap by half, so a hit of up to 25 ms lies
        // whole in at least one. A sound shorter than one window reads as -180 dB.
        for (std::size_t i = 0; i + 2205 <= pcm.mono.size(); i += 1102)
            best = std::max(best, rms(pcm.mono, i, 2205));
        return db(best);
    };
    std::vector<std::string> guns = {"snd_revolver_shot", "snd_shotgun_shot", "snd_machinegun_shot",
                                     "snd_sniper_shot", "snd_rocket_shot"};
    // No rms exceeds full scale, so 0 dB is a sound start for the minimum.
    double quietestGun = 0;
    for (const auto& gun : guns) quietestGun = std::min(quietestGun, loudness(gun));
    for (auto click : {"snd_click", "snd_btn_click_tab", "snd_tik", "snd_checkpointcount"}) {
        // 6 dB less is about half the amplitude.
        EXPECT_LT(loudness(click), quietestGun - 6) << click;
    }
    for (auto track : kTrackAssets) {
        EXPECT_LT(loudness(std::string(track)), quietestGun) << track;
        EXPECT_LT(loudness(std::string(track)), loudness("snd_exp1") - 6) << track;
    }
}

}  // namespace
}  // namespace bw
