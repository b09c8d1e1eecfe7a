// Sign-in, achievements and scores through the game-services stand-in.
#include <brasswick/settings.h>

#include "services_rig.h"

namespace bw::test {
namespace {

using platform::Kind;

TEST(GameServices, ARequestWhileSignedOutStartsASignInAndIsDropped) {
    ServicesRig rig(Kind::Android);
    PlatformServicesGoogleGames* client = rig.services->platformServices();
    ASSERT_NE(client, nullptr);
    client->submitScore("game", 12);
    rig.wait(1000);
    EXPECT_TRUE(rig.standIns.gameServices.bests().empty());
    EXPECT_TRUE(rig.standIns.gameServices.isSignedIn());
    EXPECT_NE(std::find(rig.debug.begin(), rig.debug.end(), "[GPG] Not signed in!"), rig.debug.end());

    client->submitScore("game", 12);
    client->submitScore("game", 7);
    client->submitScore("minigame", 300);
    client->submitScore("nonsense", 5);
    EXPECT_EQ(rig.standIns.gameServices.bests(),
              (std::map<std::string, long long>{{settings::kLeaderboardGame, 12},
                                                {settings::kLeaderboardMinigame, 300}}));
    EXPECT_EQ(rig.debug.back(), "[GPG] Submitting score of 5 to leaderboard id nonsense");

    // 11 is stored and 12 is not, so the expected set holds two entries for three calls.
    client->unlockAchievement("ach1_id");
    client->unlockAchievement("ach11_id");
    client->unlockAchievement("ach12_id");
    EXPECT_EQ(rig.standIns.gameServices.achievements(),
              (std::set<std::string>{std::string(settings::kAchievementPrefix) + "1",
                                     std::string(settings::kAchievementPrefix) + "11"}));
    client->showAchievements();
    EXPECT_NE(rig.find("standin_achievements"), nullptr);
    rig.tap("standin_done");
    rig.wait(100);
    EXPECT_EQ(rig.debug.back(), "[GPG] Games View dismissed.");
}

TEST(GameServices, ARefusedSignInSendsNothing) {
    ServicesRig rig(Kind::Android);
    std::string error;
    // The refusal has to be in place before signIn is called.
    rig.standIns.behaviour.set("signin", "refuse", error);
    rig.services->platformServices()->signIn();
    rig.wait(1000);
    rig.services->platformServices()->unlockAchievement("ach3_id");
    // A request while signed out starts another sign-in; this wait lets that one end as well.
    rig.wait(1000);
    EXPECT_TRUE(rig.standIns.gameServices.achievements().empty());
    EXPECT_FALSE(rig.standIns.gameServices.isSignedIn());
}

TEST(GameServices, IosHasNoClientAndDesktopSupportsNone) {
    ServicesRig ios(Kind::Ios);
    EXPECT_EQ(ios.services->platformServices(), nullptr);
    ServicesRig desktop(Kind::Desktop);
    ASSERT_NE(desktop.services->platformServices(), nullptr);
    // Desktop does hand out a client, but its calls change nothing, even after a second.
    desktop.services->platformServices()->signIn();
    desktop.services->platformServices()->showLeaderboard("game");
    desktop.wait(1000);
    EXPECT_FALSE(desktop.standIns.gameServices.isSignedIn());
    EXPECT_EQ(desktop.find("standin_leaderboard"), nullptr);
}

}  // namespace
}  // namespace bw::test
