// Interstitials, rewarded videos and their continuations on both networks and every platform, played
// through the stand-ins' cards.
#include "services_rig.h"

namespace bw::test {
namespace {

using platform::Kind;

struct InterstitialCase {
    const char* name;
    Kind kind;
    std::vector<std::pair<std::string, std::string>> knobs;
    bool cardShown;  // an ad is on screen until its close button is tapped
};

// The fixture holds nothing, because the rig needs the platform kind of its case and is built in
// the test body.
class InterstitialContinuation : public ::testing::TestWithParam<InterstitialCase> {};

// Whatever the network does, the game must get its continuation once: after the close button if a
// card came up, otherwise without any tap. A lost continuation would leave the player without the
// results, and a doubled one would open them twice.
TEST_P(InterstitialContinuation, RunsExactlyOnce) {
    const InterstitialCase& c = GetParam();
    ServicesRig rig(c.kind);
    std::string error;
    // The knobs go in before the preload, so that the request already meets the behaviour of the
    // case. An unknown knob or value stops the test here instead of letting it run on defaults.
    for (auto& [k, v] : c.knobs) ASSERT_TRUE(rig.standIns.behaviour.set(k, v, error)) << error;
    rig.services->preloadInterstitialAd();
    rig.wait(1000);
    rig.services->showPendingInterstitial("IniFullStat");
    rig.wait(500);
    if (c.cardShown) {
        EXPECT_TRUE(rig.muted);
        EXPECT_TRUE(rig.continuations.empty()) << "the results wait for the ad";
        rig.tap("standin_close");
        rig.wait(500);
    }
    // Both paths meet here. A failed, stalled or missing ad has to reach the same state as a
    // closed one: continuation run, sound back on and the pending command reset to "nothing".
    EXPECT_EQ(rig.continuations, std::vector<std::string>{"IniFullStat"});
    EXPECT_FALSE(rig.muted);
    EXPECT_EQ(rig.services->toDoAfterAds, "nothing");
    // Late events of the networks run nothing more.
    rig.services->preloadInterstitialAd();
    // The wait gives the second preload time to send its events. With the pending command already
    // reset, the count has to stay at 1.
    rig.wait(2000);
    EXPECT_EQ(rig.continuations.size(), 1u);
}

// Android shows from the mediation alone, so a filled AdMob interstitial gives no card there,
// while iOS can show from either network. Desktop shows no card even with the mediation filled.
// The names become part of the test names, which googletest wants unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Networks, InterstitialContinuation,
    ::testing::Values(
        InterstitialCase{"AndroidNone", Kind::Android, {}, false},
        InterstitialCase{"AndroidShown", Kind::Android, {{"mediation.interstitial", "fill"}}, true},
        InterstitialCase{"AndroidShowFails", Kind::Android, {{"mediation.interstitial", "fail"}}, false},
        InterstitialCase{"AndroidStalls", Kind::Android, {{"mediation.interstitial", "stall"}}, false},
        InterstitialCase{"AndroidIgnoresAdmob", Kind::Android, {{"admob.interstitial", "fill"}}, false},
        InterstitialCase{"IosAdmobShown", Kind::Ios, {{"admob.interstitial", "fill"}}, true},
        InterstitialCase{"IosAdmobFails", Kind::Ios, {{"admob.interstitial", "fail"}}, false},
        InterstitialCase{"IosMediationShown", Kind::Ios, {{"mediation.interstitial", "fill"}}, true},
        InterstitialCase{"IosNone", Kind::Ios, {}, false},
        InterstitialCase{"DesktopNoPlugins", Kind::Desktop, {{"mediation.interstitial", "fill"}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The place is moved on before it is used, which is why the first showing reports 1 and the third
// reports 0, the home ad's place. With no feed and no filled interstitial, all four calls still
// run their continuation.
TEST(Interstitials, CycleOfThreePlaces) {
    ServicesRig rig(Kind::Android);
    std::vector<int> places;
    for (int i = 0; i < 4; ++i) {
        rig.services->showPendingInterstitial("ShowStatAfterAds");
        places.push_back(rig.services->showingOrder);
    }
    EXPECT_EQ(places, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(rig.continuations.size(), 4u);
    // The home ad's place moved the probe on although no feed has come, as every showing does.
    EXPECT_EQ(rig.services->currentToShow(), 0);
    // The direct command shows a home ad outside the cycle, so showingOrder keeps the 1 left by
    // the fourth call above.
    rig.services->doAds("showHomeAds");
    EXPECT_EQ(rig.services->showingOrder, 1) << "the title screen's home ad keeps the cycle";
    // An unknown command is dropped together with its continuation, so the count stays at 4.
    rig.services->doAds("noSuchCommand", "IniFullStat");
    EXPECT_EQ(rig.continuations.size(), 4u);
}

struct VideoCase {
    const char* name;
    Kind kind;
    std::vector<std::pair<std::string, std::string>> knobs;
};

// Each test starts with a loaded video on the network of its case.
class RewardedVideo : public ::testing::TestWithParam<VideoCase> {
protected:
    // A fatal failure in here makes googletest skip the test body, so the tests can rely on a
    // video being ready.
    void SetUp() override {
        rig = std::make_unique<ServicesRig>(GetParam().kind);
        std::string error;
        for (auto& [k, v] : GetParam().knobs) ASSERT_TRUE(rig->standIns.behaviour.set(k, v, error)) << error;
        rig->services->preloadRewardedVideoAd();
        rig->wait(1000);
        ASSERT_TRUE(rig->services->checkIfRewardedVideoReady());
    }
    // Held by pointer because the rig takes the platform kind when it is built, which is done in
    // SetUp.
    std::unique_ptr<ServicesRig> rig;
};

// The same rig plays two videos in a row, so the second half also shows that nothing of the first
// payout carries over: the list must grow by "closed", not by another "complete".
TEST_P(RewardedVideo, WatchedToTheEndPaysAndClosedEarlyDoesNot) {
    rig->services->doAds("showPendingRewardedVideo");
    rig->wait(300);
    EXPECT_TRUE(rig->muted);
    EXPECT_NE(rig->find("standin_video"), nullptr);
    // Together with the 300 before, this outlasts the whole video, which then ends and closes
    // without a tap.
    rig->wait(5500);
    EXPECT_EQ(rig->rewards, std::vector<std::string>{"complete"});
    EXPECT_FALSE(rig->muted);
    // The reward flag has to be down again before the next video, which is closed early and must
    // not pay.
    EXPECT_FALSE(rig->services->getReward);
    EXPECT_EQ(rig->find("standin_video"), nullptr);

    // The test does not preload again; the services have to fetch the next video themselves after
    // a close.
    rig->wait(1000);
    ASSERT_TRUE(rig->services->checkIfRewardedVideoReady()) << "the next video is loaded";
    rig->services->doAds("showPendingRewardedVideo");
    rig->wait(1500);
    rig->tap("standin_close");
    rig->wait(500);
    EXPECT_EQ(rig->rewards, (std::vector<std::string>{"complete", "closed"}));
    EXPECT_FALSE(rig->muted);
    EXPECT_TRUE(rig->errors.empty());
}

// On iOS one network is switched off in each case, so the video can come only from the other one.
INSTANTIATE_TEST_SUITE_P(Networks, RewardedVideo,
                         ::testing::Values(VideoCase{"AndroidMediation", Kind::Android, {}},
                                           VideoCase{"IosAdmob", Kind::Ios, {{"mediation.rewarded", "none"}}},
                                           VideoCase{
                                               "IosMediation", Kind::Ios, {{"admob.rewarded", "none"}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RewardedVideos, AFailureToShowReportsClosedOnEitherNetwork) {
    for (auto [kind, knob] :
         {std::pair{Kind::Android, "mediation.rewarded"}, std::pair{Kind::Ios, "admob.rewarded"}}) {
        ServicesRig rig(kind);
        std::string error;
        rig.standIns.behaviour.set(knob, "fail", error);
        // With the mediation off, the failing AdMob video is the one that is tried on iOS.
        if (kind == Kind::Ios) rig.standIns.behaviour.set("mediation.rewarded", "none", error);
        rig.services->preloadRewardedVideoAd();
        rig.wait(1000);
        rig.services->showPendingRewardedVideo();
        rig.wait(1000);
        // A single "closed" is expected: the caller waits for an answer even when no video
        // appeared, and two answers would be handled twice.
        EXPECT_EQ(rig.rewards, std::vector<std::string>{"closed"}) << knob;
        EXPECT_FALSE(rig.muted);
    }
}

// Three ways to have no video: a mediation without one, an AdMob request that stalls, and a
// desktop without ad plugins.
TEST(RewardedVideos, NoneReadyShowsTheErrorAndReportsClosedAtOnce) {
    for (Kind kind : {Kind::Android, Kind::Ios, Kind::Desktop}) {
        ServicesRig rig(kind);
        std::string error;
        rig.standIns.behaviour.set("mediation.rewarded", "none", error);
        rig.standIns.behaviour.set("admob.rewarded", "stall", error);
        rig.wait(1000);
        EXPECT_FALSE(rig.services->checkIfRewardedVideoReady());
        // No wait follows, so the error and the "closed" must both be reported before this call
        // returns.
        rig.services->showPendingRewardedVideo();
        EXPECT_EQ(rig.errors, std::vector<std::string>{"No rewarded video for now, try again later!"});
        EXPECT_EQ(rig.rewards, std::vector<std::string>{"closed"});
    }
}

// A failing construction step must not stop the rest: the rig is still built, and the failure
// shows as a line of the log, looked for at any position.
TEST(Construction, AFailedStepIsWrittenAsAnError) {
    ServicesRig rig(Kind::Desktop);
    EXPECT_NE(
        std::find(rig.debug.begin(), rig.debug.end(), "[...] ERROR: the mediation is not supported here"),
        rig.debug.end());
}

// Both preloads are called because either could reach AdMob by its own path.
TEST(RewardedVideos, AndroidNeverLoadsAdmob) {
    ServicesRig rig(Kind::Android);
    rig.services->preloadRewardedVideoAd();
    rig.services->preloadInterstitialAd();
    EXPECT_EQ(rig.standIns.admob.requests, 0);
    // Log lines are compared letter for letter, so a text changed in the services has to be
    // changed here too.
    EXPECT_EQ(rig.debug.back(), "[...] Preoading interstitial..");
    EXPECT_NE(std::find(rig.debug.begin(), rig.debug.end(), "[...] Rewarded Video Ads - showOnlyIronSource"),
              rig.debug.end());
}

}  // namespace
}  // namespace bw::test

namespace bw::test {
namespace {

// A mediation whose events the test sends by hand.
class ScriptedMediation : public platform::Mediation {
public:
    bool isSupported() const override { return true; }
    void setConsent(bool) override {}
    // The services hand over their event handler while they are built; keeping it lets the test
    // call it straight after the rig exists.
    void setListener(std::function<void(const std::string&, const std::string&)> l) override { listener = l; }
    void init(const std::string&, const std::vector<platform::MediationAdUnit>&) override {}
    // Reporting a video as available makes the services go on to show it instead of reporting that
    // none is ready.
    bool isRewardedVideoAvailable() const override { return true; }
    // Showing sends no event of its own, so the test decides which events come and in what order.
    void showRewardedVideo() override {}
    void loadInterstitial() override {}
    bool isInterstitialReady() const override { return false; }
    void showInterstitial() override {}
    void onResume() override {}
    void onPause() override {}
    std::function<void(const std::string&, const std::string&)> listener;
};

// Event texts come from outside the program, so one that cannot be parsed may cost its fields but
// not the event. The mediation is declared before the rig that points to it and so outlives it.
TEST(MediationEvents, TextsThatAreNotJsonLeaveTheirFieldsUnset) {
    ScriptedMediation m;
    ServicesRig rig(platform::Kind::Android, {}, nullptr, &m);
    rig.services->showPendingRewardedVideo();
    m.listener("onRewardedVideoAdOpened", "");
    // Fields are read one by one: the id 3 is kept, the missing names stay empty and the amount
    // "x7" becomes 0.
    m.listener("onRewardedVideoAdRewarded", R"({"placement_id":"3","placement_reward_amount":"x7"})");
    EXPECT_EQ(
        rig.debug.back(),
        "onRewardedVideoAdRewarded. Placement Id: 3 ; Placement name:  ; Reward name:  ; Reward amount: 0");
    // The text breaks off after the id, so it is no valid JSON and even the 4 is not used.
    m.listener("onRewardedVideoAdRewarded", R"({"placement_id": "4", )");
    EXPECT_EQ(
        rig.debug.back(),
        "onRewardedVideoAdRewarded. Placement Id:  ; Placement name:  ; Reward name:  ; Reward amount: 0");
    // Valid JSON that is not an object is treated like a text without fields.
    m.listener("onInterstitialAdShowFailed", "[1,2]");
    EXPECT_EQ(rig.debug.back(), "onInterstitialAdShowFailed. Error code:  ; Description: ");
    // The close settles the reward by the events that came before it, not by its text. Two
    // rewarded events still pay once.
    m.listener("onRewardedVideoAdClosed", "not json at all");
    EXPECT_EQ(rig.rewards, std::vector<std::string>{"complete"});
    m.listener("onRewardedVideoAdShowFailed", "");
    EXPECT_EQ(rig.rewards.size(), 1u) << "a failure after the close reports nothing more";
}

}  // namespace
}  // namespace bw::test
