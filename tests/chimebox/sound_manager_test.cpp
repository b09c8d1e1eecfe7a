/*
 * Sends sound names to a SoundManager and checks what the silent audio host then plays and which
 * lines the manager logs. Two clocks run apart: timers moves playback and fades, while wallMs is
 * the wall clock that limits how soon an effect may repeat, so a test must advance the one its
 * rule depends on. The sound and music switches are read through callbacks, so flipping a flag
 * takes effect without building a new manager. Load failures go to faults and requests to debug.
 */
#include "chimebox/sound_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "sound_folder.h"

namespace bw {
namespace {

using testing::heard;

class SoundManagerTest : public ::testing::Test {
protected:
    // The manager loads its files while it is being constructed, so the whole folder has to be
    // written first.
    SoundManagerTest() {
        testing::writeAllSounds(folder.path());
        make();
    }
    void make() {
        // Destroys the old manager before the new one is built; a plain assignment would construct
        // the new one first, with both using the same audio and timers.
        manager.reset();
        manager = std::make_unique<SoundManager>(
            audio, timers, random, [this] { return wallMs; },
            SoundSettings{[this] { return sound; }, [this] { return music; }}, folder.path().string(),
            [this](std::string_view line) { debug.emplace_back(line); },
            [this](std::string_view line) { faults.emplace_back(line); });
    }
    // Includes channels running at volume 0, such as a track at the start of its fade-in; audible
    // leaves those out.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& h : heard(audio)) out.push_back(h.name);
        return out;
    }
    // Names heard above silence.
    std::vector<std::string> audible() const {
        std::vector<std::string> out;
        for (const auto& h : heard(audio)) {
            if (h.volume > 0) out.push_back(h.name);
        }
        return out;
    }
    void play(std::string_view name = "") { manager->playSound(name); }
    // Lets fades run out; effects of half a second end too.
    void settle() { timers.advance(1000); }

    testing::TempFolder folder;
    TimerQueue timers;
    host::SilentAudio audio{[this] { return timers.nowMs(); }};
    // The fixed seed makes the drawn variants the same on every run.
    Random random{12345};
    double wallMs = 1'700'000'000'000.0;
    bool sound = true;
    bool music = true;
    std::vector<std::string> debug;
    std::vector<std::string> faults;
    // Declared last so that it is destroyed first, while the audio, timers, flags and logs it
    // refers to still exist.
    std::unique_ptr<SoundManager> manager;
};

using Names = std::vector<std::string>;

TEST_F(SoundManagerTest, LoadsEverySoundAndNamesAFileThatFails) {
    EXPECT_TRUE(debug.empty());
    EXPECT_TRUE(faults.empty());
    std::filesystem::remove(folder.path() / "snd_tik.ogg");
    { std::ofstream(folder.path() / "m_menu.ogg") << "not a sound"; }
    // Loading happens only in the constructor, so the damaged folder needs a new manager to be
    // noticed.
    make();
    Names expected = {(folder.path() / "m_menu.ogg").string() + ": not an Ogg Vorbis or WAV file",
                      (folder.path() / "snd_tik.ogg").string() + ": no such file"};
    EXPECT_EQ(faults, expected);
    EXPECT_TRUE(debug.empty());
    play("tik");
    play("menu");
    // A sound that failed to load is still a known name: the request is logged, then the asset it
    // lacks, with snd_ for an effect and m_ for music.
    EXPECT_EQ(debug, (Names{"play sound: tik", "prob. no sound: snd_tik", "play sound: menu",
                            "prob. no sound: m_menu"}));
    EXPECT_TRUE(names().empty());
}

TEST_F(SoundManagerTest, UnknownAndEmptyNamesPlayNothingAndSaySo) {
    play("nope");
    play();
    EXPECT_TRUE(names().empty());
    // An unknown name is treated as an effect, so it is reported with the snd_ prefix; the empty
    // name leaves the bare prefix.
    EXPECT_EQ(debug, (Names{"play sound: nope", "prob. no sound: snd_nope",
                            "play sound: ", "prob. no sound: snd_"}));
}

TEST_F(SoundManagerTest, MusicFadesInAndTheSameNameAgainChangesNothing) {
    play("menu");
    timers.advance(400);
    EXPECT_EQ(manager->musicInForce(), Music::Menu);
    // A restart here would leave the track at 400 ms and volume 0.5 below instead of 800 ms and 1.
    play("menu");
    timers.advance(400);
    auto now = heard(audio);
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].name, "m_menu");
    EXPECT_DOUBLE_EQ(now[0].positionMs, 800);
    EXPECT_DOUBLE_EQ(now[0].volume, 1);
}

TEST_F(SoundManagerTest, ANewMusicNameCutsTheOldTrackAtOnceAndFadesTheNewOneIn) {
    play("cover");
    settle();
    play("menu");
    EXPECT_EQ(audible(), Names{});  // the cover track was cut, the menu track is at 0
    timers.advance(400);
    EXPECT_EQ(audible(), Names{"m_menu"});
    // Channels are listed in the order they started, so the last one is the new track: ten fade
    // steps of 0.05 give 0.5.
    EXPECT_NEAR(heard(audio).back().volume, 0.5, 1e-9);
}

TEST_F(SoundManagerTest, IngameAlwaysRestartsWithAFreshlyDrawnTrack) {
    std::set<std::string> drawn;
    for (int i = 0; i < 30; ++i) {
        play("ingame");
        // Outlasts the 800 ms fade-in, and gives the position of 1000 ms that shows a restart.
        settle();
        auto now = audible();
        ASSERT_EQ(now.size(), 1u);
        EXPECT_EQ(heard(audio).back().positionMs, 1000);  // restarted, not carried on
        drawn.insert(now[0]);
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"m_ingame1", "m_ingame2", "m_ingame3"}));
    EXPECT_EQ(manager->musicInForce(), Music::Ingame);
}

TEST_F(SoundManagerTest, HurtPlaysACryAndAPunchTogether) {
    play("hurt");
    auto now = names();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(now[0].substr(0, 5), "snd_h");
    EXPECT_EQ(now[1].substr(0, 5), "snd_p");
}

TEST_F(SoundManagerTest, GroupsPickEveryVariant) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        play("blood");
        // 100 ms is longer than the throttle on this name, so no repeat is swallowed. Only the
        // wall clock moves: timers stands still, no effect ends, and all the variants can be
        // collected after the loop.
        wallMs += 100;
    }
    for (const auto& h : heard(audio)) seen.insert(h.name);
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_TRUE(seen.count("snd_blood1") && seen.count("snd_blood7"));
}

TEST_F(SoundManagerTest, ThrottlesCountWallClockTime) {
    struct Case {
        const char* name;
        double gapMs;
        size_t plays;
    };
    // A repeat counts only if the gap exceeds the limit of its name: exp is swallowed at 10 ms and
    // plays at 11, blood is still swallowed at 50 and plays at 60. glass has no limit and plays
    // twice at the same instant.
    for (const Case& c :
         {Case{"blood", 30, 1}, Case{"blood", 50, 1}, Case{"blood", 60, 2}, Case{"exp", 10, 1},
          Case{"exp", 11, 2}, Case{"rico", 5, 1}, Case{"rico", 16, 2}, Case{"glass", 0, 2}}) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.gapMs));
        // Ten seconds clear the throttle left by the previous case, and settle ends its channels
        // so that names counts this case alone.
        wallMs += 10'000;
        settle();
        play(c.name);
        wallMs += c.gapMs;
        play(c.name);
        EXPECT_EQ(names().size(), c.plays);
    }
}

TEST_F(SoundManagerTest, SoundOffLeavesOnlyMusic) {
    sound = false;
    for (auto name : {"click", "warning", "hurt", "revolver_shot", "exp"}) play(name);
    EXPECT_TRUE(names().empty());
    play("menu");
    EXPECT_EQ(names(), Names{"m_menu"});
}

TEST_F(SoundManagerTest, TemporaryMuteLetsButtonsAndMusicThrough) {
    play("menu");
    settle();
    manager->handleSounds(true);
    EXPECT_TRUE(names().empty());
    EXPECT_TRUE(manager->temporaryMute());
    for (auto name : {"revolver_shot", "hurt", "exp", "tik"}) play(name);
    EXPECT_TRUE(names().empty());
    play("click");
    play("warning");
    EXPECT_EQ(names(), (Names{"snd_click", "snd_warning"}));
    // Lets the two button sounds end, so that only the cover track remains to be heard.
    settle();
    play("cover");
    settle();
    EXPECT_EQ(audible(), Names{"m_cover"});

    // Muting again stops the cover track; the single false below starts it anew and lets tik
    // through.
    manager->handleSounds(true);
    manager->handleSounds(true);
    manager->handleSounds(false);  // one false ends any number of trues
    play("tik");
    settle();
    EXPECT_EQ(audible(), Names{"m_cover"});
    EXPECT_DOUBLE_EQ(heard(audio).back().positionMs, 1000);  // from its beginning
}

TEST_F(SoundManagerTest, TemporaryMuteStopsEveryChannelEvenSilentOnes) {
    play("menu");
    settle();
    // stopBg only silences the track, so its channel still shows in names but not in audible. The
    // mute must end this one as well.
    play("stopBg");  // the menu track runs on at volume 0
    play("revolver_shot");
    ASSERT_EQ(names(), (Names{"m_menu", "snd_revolver_shot"}));
    ASSERT_EQ(audible(), Names{"snd_revolver_shot"});
    manager->handleSounds(true);
    EXPECT_TRUE(names().empty());
}

TEST_F(SoundManagerTest, WithMusicOffAMusicNameIsOnlyRememberedUntilMusicComesBack) {
    music = false;
    play("menu");
    settle();
    EXPECT_TRUE(names().empty());
    manager->handleSounds(true);  // the options overlay opens
    music = true;
    manager->handleSounds(false);  // and closes
    // The track has just begun its fade-in at volume 0, which is why names is used here and
    // audible only after settle.
    EXPECT_EQ(names(), Names{"m_menu"});
    settle();
    EXPECT_EQ(audible(), Names{"m_menu"});
    EXPECT_DOUBLE_EQ(heard(audio).back().positionMs, 1000);
}

TEST_F(SoundManagerTest, AfterStopBgEndingTheTemporaryMuteBringsNoMusic) {
    play("menu");
    settle();
    // Unlike a temporary mute, stopBg also forgets the music name, so nothing is left to bring
    // back when the mute ends.
    play("stopBg");
    EXPECT_TRUE(audible().empty());
    EXPECT_EQ(manager->musicInForce(), Music::None);
    manager->handleSounds(true);
    manager->handleSounds(false);
    settle();
    EXPECT_TRUE(names().empty());
}

TEST_F(SoundManagerTest, RequestedNamesAreHandedOutOnce) {
    sound = false;
    play("menu");
    play("tik");
    play("hurt");
    // Names are recorded even with sound off, whether or not anything was heard, and taking them
    // empties the list.
    EXPECT_EQ(manager->takeRequested(), (Names{"menu", "tik", "hurt"}));
    EXPECT_TRUE(manager->takeRequested().empty());
}

TEST_F(SoundManagerTest, ASeedReplaysTheSameVariants) {
    auto run = [&] {
        random.reseed(99);
        Names out;
        for (int i = 0; i < 20; ++i) {
            play(i % 2 ? "c" : "zomb");
            out.push_back(names().back());
        }
        // Ends the channels of this pass, so that the last name read in the next pass comes from
        // its own plays.
        settle();
        return out;
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace bw
