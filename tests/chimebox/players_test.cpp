/*
 * Drives single sounds (MSound) and the music player (MBG) on a silent audio host and checks which
 * channels are heard, where in the file and how loud. Time moves only through timers.advance: the
 * same queue fires the fade steps and serves as the audio's clock, so positions and volumes can be
 * predicted to the millisecond. A fade moves the volume by 0.05 every 40 ms, so a full one takes
 * 20 steps or 800 ms.
 */
#include <gtest/gtest.h>

#include "chimebox/m_bg.h"
#include "chimebox/m_sound.h"
#include "sound_folder.h"

namespace bw {
namespace {

using testing::heard;

class PlayersTest : public ::testing::Test {
protected:
    // The files must exist before they are loaded. Both last 2000 ms, the length from which the
    // tests work out loop positions and endings.
    PlayersTest() {
        testing::writeWav(folder.path() / "a.wav", 2000);
        testing::writeWav(folder.path() / "b.wav", 2000);
        a = loadSound("a.wav");
        b = loadSound("b.wav");
    }
    // The error text is dropped: a failed load shows only as an empty optional, the same value
    // AMissingSoundNeverStarts passes in on purpose.
    std::optional<platform::Sound> loadSound(const std::string& name) {
        std::string error;
        return audio.load((folder.path() / name).string(), platform::SoundKind::Effect, error);
    }

    testing::TempFolder folder;
    // Declared before audio, whose clock reads it, so that it is built first and destroyed last of
    // the two.
    TimerQueue timers;
    host::SilentAudio audio{[this] { return timers.nowMs(); }};
    std::optional<platform::Sound> a, b;
};

// Each play opens its own channel, so the first one keeps its position of 100 ms while the second
// starts at 0.
TEST_F(PlayersTest, RepeatedPlaysOverlap) {
    MSound shot(audio, timers, a);
    shot.play();
    timers.advance(100);
    shot.play();
    auto now = heard(audio);
    ASSERT_EQ(now.size(), 2u);
    EXPECT_DOUBLE_EQ(now[0].positionMs, 100);
    EXPECT_DOUBLE_EQ(now[1].positionMs, 0);
}

TEST_F(PlayersTest, FadeInRestartsSilentlyAndRisesOverEightTenths) {
    MSound track(audio, timers, a, 9999);
    track.play();
    timers.advance(500);
    track.fadeIn();
    auto now = heard(audio);
    ASSERT_EQ(now.size(), 1u);  // the earlier channel stopped
    EXPECT_DOUBLE_EQ(now[0].positionMs, 0);
    EXPECT_DOUBLE_EQ(now[0].volume, 0);

    timers.advance(40);
    EXPECT_NEAR(heard(audio)[0].volume, 0.05, 1e-12);
    // 40 + 720 = 760 ms make 19 steps of 0.05, or 0.95; the twentieth step below reaches 1.
    timers.advance(720);  // 19 ticks
    EXPECT_NEAR(heard(audio)[0].volume, 0.95, 1e-9);
    timers.advance(40);
    EXPECT_DOUBLE_EQ(heard(audio)[0].volume, 1);
    // Runs well past the end of the fade and of the 2000 ms file: the volume must stay at 1 and
    // the loop must keep the channel alive.
    timers.advance(2000);
    EXPECT_DOUBLE_EQ(heard(audio)[0].volume, 1);
}

TEST_F(PlayersTest, FadeOutBeforeTheFirstFadeInTickLeavesTheSoundSilentButRunning) {
    MSound track(audio, timers, a, 9999);
    track.fadeIn();
    track.fadeOut();
    // Longer than both a full fade and one pass of the file, so a fade-in step left pending would
    // show as volume, and a sound without loops would be gone.
    timers.advance(3000);
    auto now = heard(audio);
    ASSERT_EQ(now.size(), 1u);
    EXPECT_DOUBLE_EQ(now[0].volume, 0);
}

TEST_F(PlayersTest, FadeOutTakesTimeInProportionToTheLevel) {
    MSound full(audio, timers, a, 9999);
    full.play();
    full.fadeOut();
    // 19 steps down leave 0.05, still a channel; the twentieth reaches 0 and ends it.
    timers.advance(760);
    ASSERT_EQ(heard(audio).size(), 1u);
    timers.advance(40);
    EXPECT_TRUE(heard(audio).empty());

    MSound half(audio, timers, b, 9999);
    half.fadeIn();
    timers.advance(400);  // ten ticks up: 0.5
    half.fadeOut();
    // From 0.5 only ten steps are needed: nine take 360 ms, and the tenth at 400 ms ends the
    // channel.
    timers.advance(360);
    ASSERT_EQ(heard(audio).size(), 1u);
    timers.advance(40);
    EXPECT_TRUE(heard(audio).empty());
}

TEST_F(PlayersTest, StopReportsThePositionAndIsHarmlessWithoutAChannel) {
    MSound never(audio, timers, a);
    EXPECT_DOUBLE_EQ(never.stop(), 0);
    never.fadeOut();
    MSound track(audio, timers, a, 9999);
    track.play();
    // 2500 ms in a looping 2000 ms file is 500 ms into the second pass, and stop reports that
    // position rather than the total time played.
    timers.advance(2500);  // into the second pass
    EXPECT_DOUBLE_EQ(track.stop(), 500);
    EXPECT_TRUE(heard(audio).empty());
}

TEST_F(PlayersTest, AMissingSoundNeverStarts) {
    MSound missing(audio, timers, std::nullopt);
    EXPECT_FALSE(missing.play().has_value());
    missing.fadeIn();
    timers.advance(1000);
    EXPECT_TRUE(heard(audio).empty());
}

TEST_F(PlayersTest, AFadeEndsWithItsSound) {
    {
        // The inner scope destroys the sound while its fade-in still has all its steps ahead.
        MSound track(audio, timers, a, 9999);
        track.fadeIn();
    }
    timers.advance(1000);  // a tick into a destroyed sound would be a use after free
    SUCCEED();
}

TEST_F(PlayersTest, MusicPlayerCrossFadesToTheNextTrack) {
    MSound first(audio, timers, a, 9999);
    MSound second(audio, timers, b, 9999);
    MBG bg;
    bg.play(first);
    timers.advance(1000);
    bg.play(second);
    // Ten steps each way: the old track falls from 1 to 0.5 while the new one rises from 0 to 0.5.
    // After ten more the old channel is gone.
    timers.advance(400);
    auto now = heard(audio);
    ASSERT_EQ(now.size(), 2u);
    EXPECT_NEAR(now[0].volume, 0.5, 1e-9);  // first, falling
    EXPECT_NEAR(now[1].volume, 0.5, 1e-9);  // second, rising
    timers.advance(400);
    now = heard(audio);
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].name, "b");
}

TEST_F(PlayersTest, MutedMusicPlayerRemembersAndUnmutingRestartsFromTheBeginning) {
    MSound track(audio, timers, a, 9999);
    MBG bg;
    bg.setMute(true);  // nothing remembered: nothing happens
    bg.play(track);
    EXPECT_TRUE(heard(audio).empty());
    EXPECT_EQ(bg.lastSound(), &track);

    // Unmuting starts the remembered track now, not at the time it was asked for, so after 1200 ms
    // it stands at 1200 with its 800 ms fade complete.
    bg.setMute(false);
    timers.advance(1200);
    auto now = heard(audio);
    ASSERT_EQ(now.size(), 1u);
    EXPECT_DOUBLE_EQ(now[0].positionMs, 1200);
    EXPECT_DOUBLE_EQ(now[0].volume, 1);

    bg.setMute(false);  // already playing: back to the start with a fade-in
    now = heard(audio);
    ASSERT_EQ(now.size(), 1u);
    EXPECT_DOUBLE_EQ(now[0].positionMs, 0);
    EXPECT_DOUBLE_EQ(now[0].volume, 0);

    bg.setMute(true);
    EXPECT_TRUE(heard(audio).empty());
}

TEST_F(PlayersTest, SilentPlaybackLoopsEndsAndHandsTheStreamToTheNewestTrack) {
    MSound once(audio, timers, a, 0);
    MSound thrice(audio, timers, b, 2);
    once.play();
    // A loop count of 2 means three passes, and only the first is shortened by the start offset:
    // 500 + 2000 + 2000 = 4500 ms in total.
    thrice.play(1500);
    timers.advance(1999);
    EXPECT_EQ(heard(audio).size(), 2u);
    timers.advance(1);
    ASSERT_EQ(heard(audio).size(), 1u);
    EXPECT_DOUBLE_EQ(heard(audio)[0].positionMs, 1500);  // 0.5 s, then a full pass
    timers.advance(2499);
    EXPECT_EQ(heard(audio).size(), 1u);
    timers.advance(1);
    EXPECT_TRUE(heard(audio).empty());

    std::string error;
    auto t1 = audio.load((folder.path() / "a.wav").string(), platform::SoundKind::Track, error);
    auto t2 = audio.load((folder.path() / "b.wav").string(), platform::SoundKind::Track, error);
    // Sounds loaded as Track share one stream, so the second play replaces the first instead of
    // overlapping it as effects do.
    audio.play(*t1, 0, 9999, 1);
    audio.play(*t2, 0, 9999, 1);
    ASSERT_EQ(heard(audio).size(), 1u);
    EXPECT_EQ(heard(audio)[0].name, "b");
    EXPECT_FALSE(audio.load((folder.path() / "none.wav").string(), platform::SoundKind::Effect, error));
    EXPECT_EQ(error, "no such file");
}

}  // namespace
}  // namespace bw
