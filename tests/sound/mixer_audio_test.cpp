// SDL_mixer playback of the baked sounds, recorded by SDL's disk driver instead of a sound card.
#include "host/audio/mixer_audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

namespace bw {
namespace {

// Each test opens its own mixer and plays in real time, so the sleeps below decide what has
// started or ended when a position is read.
class MixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* assets = std::getenv("BRASSWICK_ASSETS");
        ASSERT_NE(assets, nullptr);
        sounds = std::filesystem::path(assets) / "sounds";
        // The test's name goes into the file name, so that tests of this fixture do not write to
        // one recording.
        recording = std::filesystem::temp_directory_path() /
                    (std::string("bw_mixer_") +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".raw");
        // SDL takes its driver and output file from the environment when audio starts, so both
        // must be set before open. The last argument replaces a value that is already there.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        std::string error;
        audio = host::MixerAudio::open(error);
        ASSERT_TRUE(audio) << error;
    }
    void TearDown() override {
        // The mixer goes before the file that its device writes to.
        audio.reset();
        std::filesystem::remove(recording);
    }
    // A failed load is recorded as a test failure, but the test runs on with a default Sound.
    platform::Sound load(const std::string& name, platform::SoundKind kind) {
        std::string error;
        auto sound = audio->load((sounds / (name + ".ogg")).string(), kind, error);
        EXPECT_TRUE(sound) << error;
        return sound.value_or(platform::Sound{});
    }
    static void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

    std::filesystem::path sounds, recording;
    std::unique_ptr<host::MixerAudio> audio;
};

TEST_F(MixerAudioTest, ChannelsPlayReportTheirPositionAndEnd) {
    auto shot = load("snd_machinegun_shot", platform::SoundKind::Effect);
    auto track = load("m_menu", platform::SoundKind::Track);
    auto music = audio->play(track, 1000, 9999, 1);
    auto first = audio->play(shot, 0, 0, 1);
    auto second = audio->play(shot, 0, 0, 0.5);
    // Long enough for every channel to advance, short enough that both shots still play. The music
    // began at 1000, so its position must already be beyond that.
    sleepMs(40);
    EXPECT_GT(audio->position(first), 0);
    EXPECT_GT(audio->position(second), 0);
    EXPECT_GT(audio->position(music), 1000);
    sleepMs(300);  // the shot is about a tenth of a second long
    // An ended channel reports 0, as does a replaced or stopped one below.
    EXPECT_EQ(audio->position(first), 0);

    auto replacing = audio->play(load("m_cover", platform::SoundKind::Track), 0, 9999, 1);
    EXPECT_EQ(audio->position(music), 0);  // one track streams at a time
    audio->setVolume(music, 1);            // harmless on the replaced track
    audio->stopAll();
    EXPECT_EQ(audio->position(replacing), 0);
    EXPECT_GT(std::filesystem::file_size(recording), 0u);
}

TEST_F(MixerAudioTest, ABusyMixerLetsTheOldestEffectGo) {
    auto blast = load("snd_exp1", platform::SoundKind::Effect);
    // This blast and the kChannels that follow make one more than the mixer can hold, so the last
    // play has to take a channel from the first.
    std::vector<platform::Channel> channels = {audio->play(blast, 0, 0, 1)};
    sleepMs(5);  // the mixer tells age in whole milliseconds
    for (int i = 0; i < host::MixerAudio::kChannels; ++i) channels.push_back(audio->play(blast, 0, 0, 1));
    // The newest blast needs time to move off position 0, which would otherwise look the same as
    // having ended.
    sleepMs(30);
    EXPECT_EQ(audio->position(channels.front()), 0);
    EXPECT_GT(audio->position(channels.back()), 0);
}

TEST_F(MixerAudioTest, AFileThatIsNoSoundFailsWithItsReasonSaidOnce) {
    std::filesystem::path garbage = recording;
    // Only the extension differs from the recording's path, so TearDown does not remove this file
    // and the test does so itself.
    garbage.replace_extension(".ogg");
    std::ofstream(garbage) << "not a sound at all";
    struct Case {
        std::string path;
        platform::SoundKind kind;
        const char* error;
    } cases[] = {
        {"/nonexistent/snd_none.ogg", platform::SoundKind::Effect, "no such file"},
        {"/nonexistent/m_none.ogg", platform::SoundKind::Track, "no such file"},
        {garbage.string(), platform::SoundKind::Effect, "not a readable sound ("},
        {garbage.string(), platform::SoundKind::Track, "not a readable sound ("},
    };
    // Both kinds are tried on each bad path. An error of "not a readable sound ()" would fail: it
    // is just one character longer than the expected start, and at least one more must stand
    // between the brackets.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(audio->load(c.path, c.kind, error));
        // The mixer's reason follows in brackets, never empty.
        EXPECT_TRUE(error == c.error || (error.starts_with(c.error) &&
                                         error.size() > std::strlen(c.error) + 1 && error.back() == ')'))
            << c.path << ": " << error;
    }
    std::filesystem::remove(garbage);
}

}  // namespace
}  // namespace bw
