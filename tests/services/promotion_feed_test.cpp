// The feed's reply and store links are outside input: what is chosen, asked for and opened.
#include <gtest/gtest.h>

#include "services/promotion_feed.h"

namespace bw {
namespace {

using platform::Kind;

// The feed functions are called directly here, with literal input and no server or rig. They
// follow a reply's way through the game: address says where to ask, parse turns the text into
// slots, chosen picks among them, and pictureAddress and storeLink turn a slot's strings into
// something to load or open. Refused input gives an empty result or false, and parse also leaves a
// reason in error.
TEST(PromotionFeed, ParsesSlotsAndSkipsBadOnes) {
    std::string error;
    auto slots = feed::parse(R"({"slots":[
        {"slotid":"InterstitialAd1","adurl":"com.a.game","imgurl":"http://h/a.png"},
        {"slotid":"InterstitialAd2","adurl":7,"imgurl":"http://h/b.png"},
        {"slotid":"InterstitialAd3","imgurl":"http://h/c.png"},
        "not a slot",
        {"slotid":"InterstitialAd4","adurl":"com.d.game","imgurl":"http://h/d.png","extra":[1,2]}]})",
                             error);
    ASSERT_TRUE(slots);
    // Of five entries, a numeric adurl, a missing adurl and a bare string are dropped one by one
    // without failing the rest. The unknown field "extra" does no harm.
    ASSERT_EQ(slots->size(), 2u);
    EXPECT_EQ((*slots)[0].adurl, "com.a.game");
    EXPECT_EQ((*slots)[1].adurl, "com.d.game");

    // A broken outer shape fails the whole reply, unlike a bad slot.
    for (const char* bad : {"", "<html>", "[1,2]", R"({"slot":[]})", R"({"slots":{}})", R"({"slots":[)"}) {
        // Cleared each round, so a message left by the previous input cannot pass for this one's.
        error.clear();
        EXPECT_FALSE(feed::parse(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(PromotionFeed, ChoosesOtherGamesOnly) {
    const std::string store = "com.example.brasswick";
    // The slot id need only contain InterstitialAd; here it has "top" in front.
    EXPECT_TRUE(feed::chosen({"topInterstitialAd", "com.other.game", "x"}, store));
    EXPECT_FALSE(feed::chosen({"banner", "com.other.game", "x"}, store));
    EXPECT_FALSE(feed::chosen({"interstitialad", "com.other.game", "x"}, store)) << "case-sensitive";
    // Refusal does not need the exact store id: this package differs from it and is still turned
    // down.
    EXPECT_FALSE(feed::chosen({"InterstitialAd", "com.studio.brasswick2", "x"}, store));
    EXPECT_FALSE(feed::chosen({"InterstitialAd", "https://store/" + store, "x"}, store));
}

TEST(PromotionFeed, PicturesComeOnlyFromTheWeb) {
    // Everything from the question mark on is cut off. That is also why an address that begins
    // with one, in the list below, leaves nothing to load.
    EXPECT_EQ(feed::pictureAddress("https://cdn.example.com/a.png?v=2&x=1"), "https://cdn.example.com/a.png");
    EXPECT_EQ(feed::pictureAddress("http://127.0.0.1:8080/a.jpg"), "http://127.0.0.1:8080/a.jpg");
    for (const char* bad : {"file:///etc/passwd", "/etc/passwd", "../save.json", "ftp://h/a.png", "https://",
                            "javascript:alert(1)", "https://h/a b.png", "?https://h/a.png", ""})
        EXPECT_FALSE(feed::pictureAddress(bad)) << bad;
}

TEST(PromotionFeed, StoreLinksArePackagesOnAndroidAndAddressesOnIos) {
    struct Case {
        Kind kind;
        const char* adurl;
        std::optional<std::string> link;
    };
    // On Android the accepted names have several parts joined by single dots, with capitals,
    // digits and underscores allowed; an empty part, a lone word or a leading digit is refused. On
    // iOS https and itms-apps addresses pass unchanged, but not with a quote or a line break
    // inside.
    const Case cases[] = {
        {Kind::Android, "com.other.game", "market://details?id=com.other.game"},
        {Kind::Android, "com.other_2.Game3", "market://details?id=com.other_2.Game3"},
        {Kind::Android, "https://evil.example/x", std::nullopt},
        {Kind::Android, "com.other.game; rm -rf ~", std::nullopt},
        {Kind::Android, "com..game", std::nullopt},
        {Kind::Android, "game", std::nullopt},
        {Kind::Android, "1com.game", std::nullopt},
        {Kind::Ios, "https://apps.apple.com/app/id123", "https://apps.apple.com/app/id123"},
        {Kind::Ios, "itms-apps://itunes.apple.com/app/id123", "itms-apps://itunes.apple.com/app/id123"},
        {Kind::Ios, "com.other.game", std::nullopt},
        {Kind::Ios, "file:///Applications", std::nullopt},
        {Kind::Ios, "https://x.example/$(reboot)\"", std::nullopt},
        {Kind::Ios, "https://x.example/a\nb", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(feed::storeLink(c.kind, c.adurl), c.link) << c.adurl;
}

TEST(PromotionFeed, AddressFollowsThePlatformAndAnEmptyHostContactsNobody) {
    EXPECT_EQ(feed::address("", Kind::Android), "");
    // A bare host gets https in front. A host that brings its own scheme keeps it, and its final
    // slash is not doubled.
    EXPECT_EQ(feed::address("feed.example.com", Kind::Android),
              "https://feed.example.com/a/ad/111.json/true");
    EXPECT_EQ(feed::address("http://127.0.0.1:9/", Kind::Ios), "http://127.0.0.1:9/a/ad/112.json/true");
}

}  // namespace
}  // namespace bw
