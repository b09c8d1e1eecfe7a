// The EEA consent form and its saved answer, analytics' first hit and the rating prompt's rules.
#include "services_rig.h"

namespace bw::test {
namespace {

using platform::Kind;

// Follows one answer through its whole way: the form, the save, the mediation, the AdMob requests,
// a second answer and the next start.
TEST(Consent, AnEeaPlayerIsAskedAndTheAnswerIsSavedAndCarried) {
    for (Kind kind : {Kind::Android, Kind::Ios}) {
        ServicesRig rig(kind);
        std::string error;
        rig.standIns.behaviour.set("eea", "inside", error);
        rig.services->getConsentStatusInMenu();
        rig.wait(1000);
        EXPECT_TRUE(rig.services->inEea);
        ASSERT_NE(rig.find("standin_consent"), nullptr) << "the saloon entry opens the form";
        EXPECT_EQ(rig.standIns.admob.requests, 0) << "no ad is asked for before the answer";
        rig.tap("standin_non_personalized");
        rig.wait(500);
        EXPECT_EQ(rig.find("standin_consent"), nullptr);
        // The answer is saved once, with one flag for having answered and another for the choice
        // itself, so "not asked yet" and "personalised" stay apart.
        ASSERT_EQ(rig.savedTutorials.size(), 1u);
        EXPECT_TRUE(rig.savedTutorials[0].savedpersonalized.savedpersonalizedornot);
        EXPECT_TRUE(rig.savedTutorials[0].savedpersonalized.non_personalized);
        EXPECT_FALSE(rig.standIns.mediation.consent);
        // The platforms part here: Android reports one switch of mode after the answer, iOS none.
        EXPECT_EQ(rig.switchModes, kind == Kind::Ios ? 0 : 1);
        if (kind == Kind::Ios) {
            // One request is for the interstitial and one for the rewarded video, and the last
            // carries the non-personalised mark.
            EXPECT_EQ(rig.standIns.admob.requests, 2) << "both kinds are preloaded after the answer";
            EXPECT_TRUE(rig.standIns.admob.lastRequestNonPersonalized);
        }
        // A later personalised answer keeps the non-personalised choice.
        rig.services->askForConsent();
        rig.tap("standin_personalized");
        rig.wait(500);
        EXPECT_TRUE(rig.tutorial.savedpersonalized.non_personalized);
        // The next start gives the mediation the saved answer.
        rig.standIns.mediation.setConsent(true);
        rig.services->SOLoaded();
        EXPECT_FALSE(rig.standIns.mediation.consent);
    }
}

// A form that fails to load must not count as an answer, or the player's choice would be made up.
// Ads are still requested, so the error does not leave the game without them.
TEST(Consent, AFormErrorSavesNothingButPreloads) {
    ServicesRig rig(Kind::Ios);
    std::string error;
    rig.standIns.behaviour.set("consent", "error", error);
    rig.services->askForConsent();
    rig.wait(1000);
    EXPECT_TRUE(rig.savedTutorials.empty());
    EXPECT_FALSE(rig.tutorial.savedpersonalized.savedpersonalizedornot);
    EXPECT_EQ(rig.standIns.admob.requests, 2);
}

TEST(Consent, OutsideTheEeaNoFormOpens) {
    ServicesRig rig(Kind::Android);
    rig.services->getConsentStatusInMenu();
    rig.wait(1000);
    EXPECT_FALSE(rig.services->inEea);
    EXPECT_EQ(rig.find("standin_consent"), nullptr);
    // A status error leaves the flag as it was.
    std::string error;
    // The status was already known to be outside; an error on the second query must not turn that
    // into inside.
    rig.standIns.behaviour.set("eea", "error", error);
    rig.services->getConsentStatusInMenu();
    rig.wait(1000);
    EXPECT_FALSE(rig.services->inEea);
}

// Screens sent before initTrack are dropped, not queued: "too early" is missing from the list, and
// the first entry is sent by initTrack itself.
TEST(Analytics, TheFirstHitIsTheStartingScreen) {
    ServicesRig rig(Kind::Android);
    rig.services->trackScreen("too early");
    rig.services->initTrack();
    rig.services->trackScreen("cover");
    rig.services->trackEvent("Reward", "complete", "shop");
    EXPECT_EQ(rig.standIns.analytics.sent, (std::vector<std::string>{"screen starting game", "screen cover",
                                                                     "event Reward / complete / shop"}));
    // On desktop nothing is sent even after initTrack, so callers need not check the platform.
    ServicesRig desktop(Kind::Desktop);
    desktop.services->initTrack();
    desktop.services->trackEvent("Run", "startAs", "player_mc");
    EXPECT_TRUE(desktop.standIns.analytics.sent.empty());
}

// The rate flag is set and saved before the prompt opens, then cleared and saved again if the
// player chooses later, which makes two saves.
TEST(RatingPrompt, LaterPutsItOffUntilTheNextStartAndRateEndsIt) {
    ServicesRig rig(Kind::Android);
    rig.services->doAds("showRate");
    ASSERT_NE(rig.find("standin_rate"), nullptr);
    ASSERT_EQ(rig.savedTutorials.size(), 1u);
    EXPECT_TRUE(rig.savedTutorials[0].rate) << "marked and saved before it opens";
    rig.tap("standin_rate_later");
    rig.wait(200);
    EXPECT_FALSE(rig.tutorial.rate);
    EXPECT_EQ(rig.savedTutorials.size(), 2u);
    // The flag is false again here, so it cannot be what holds the prompt back; the services also
    // remember that they asked in this launch.
    rig.services->showNativeRate();
    EXPECT_EQ(rig.standIns.rating.shown, 1) << "not again in this launch";

    // A new rig stands for the next start, without that memory.
    ServicesRig next(Kind::Android);
    next.services->showNativeRate();
    next.tap("standin_rate_yes");
    next.wait(200);
    EXPECT_TRUE(next.tutorial.rate);
    // After a yes the flag stays set and the prompt does not open again.
    next.services->showNativeRate();
    EXPECT_EQ(next.standIns.rating.shown, 1);
}

// The check comes before the flag is touched, so unlike a shown prompt this one leaves no save
// behind.
TEST(RatingPrompt, NeverShownWhenThisVersionWasRated) {
    ServicesRig rig(Kind::Ios);
    std::string error;
    rig.standIns.behaviour.set("rated", "true", error);
    rig.services->showNativeRate();
    EXPECT_EQ(rig.standIns.rating.shown, 0);
    EXPECT_TRUE(rig.savedTutorials.empty());
    ServicesRig desktop(Kind::Desktop);
    desktop.services->showNativeRate();
    EXPECT_EQ(desktop.standIns.rating.shown, 0);
}

}  // namespace
}  // namespace bw::test
