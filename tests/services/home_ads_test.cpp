// The home ads of a feed: how many slots are taken and how many pictures load at once, which pictures
// are refused and said so, and the close button that ends the overlay.
#include <fmt/format.h>

#include "services_rig.h"
#include "test_pictures.h"

namespace bw::test {
namespace {

using platform::Kind;

// These tests play the feed's server by hand: SilentHttp keeps each request until a test answers
// it by its number. Request 1 is the feed, sent while the rig is being built, so the SilentHttp is
// made first and passed in. Answering the feed sends the first picture requests, and answering
// those sends further ones until each chosen slot has had its turn. Slots are taken from the end
// of the feed, so the last slot is home ad 0. Refused pictures show up as lines in rig.faults.
platform::HttpReply ok(std::string body) { return {.ok = true, .status = 200, .body = std::move(body)}; }

// Slots 0 to n - 1, each with its picture at /N.png.
std::string feedOf(int n) {
    std::string s = R"({"slots":[)";
    // The comma goes before each slot but the first, so feedOf(1) has none. Doubled braces are
    // fmt's escape for a literal one.
    for (int i = 0; i < n; ++i)
        s += fmt::format(
            R"({}{{"slotid":"InterstitialAd","adurl":"com.g{}.game","imgurl":"http://feed.test/{}.png"}})",
            i ? "," : "", i, i);
    return s + "]}";
}

TEST(HomeAds, AFeedOfThousandsLoadsItsFirstSixteenFourAtATime) {
    SilentHttp http;
    ServicesRig rig(Kind::Android, "http://feed.test", &http);
    ASSERT_EQ(http.sent.size(), 1u);
    // The slots are numbered 0 to 2999. Sixteen counted from the end are 2999 down to 2984.
    http.answer(1, ok(feedOf(3000)));
    ASSERT_EQ(rig.services->homeAdsArr().size(), 16u);
    EXPECT_EQ(rig.services->homeAdsArr().front().url, "com.g2999.game") << "the last slot comes first";
    EXPECT_EQ(rig.services->homeAdsArr().back().url, "com.g2984.game");

    const std::string picture = png(64, 48);
    int most = 0;
    for (std::size_t id = 2; id <= http.sent.size(); ++id) {  // each answer sends the next
        // Counted before the answer, while the requests sent by the previous answer are still
        // open; the peak would be missed if only the end were checked.
        most = std::max(most, http.inFlight());
        http.answer(int(id), ok(picture));
    }
    EXPECT_EQ(most, 4);
    // One feed and sixteen pictures. Request ids start at 1 and indices at 0, so sent[1] is
    // request 2, the first picture.
    ASSERT_EQ(http.sent.size(), 17u);
    EXPECT_EQ(http.sent[1].url, "http://feed.test/2999.png");
    EXPECT_EQ(http.sent.back().url, "http://feed.test/2984.png");
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(rig.services->homeAdLoaded(i)) << i;
    EXPECT_EQ(rig.gpu.live.size(), 16u) << "one texture a chosen slot, nothing more";
    EXPECT_TRUE(rig.faults.empty());
}

TEST(HomeAds, APictureTooLargeAsDecodedOrUnreadableIsSkippedWithOneLine) {
    struct Case {
        const char* name;
        platform::HttpReply reply;
        const char* fault;  // empty: it loads
    };
    // A side of 2048 loads and 2049 does not, so the limit itself is allowed. The "bomb" inflates
    // to about 48 MiB from a picture of 8 by 8. The "table" bytes need their length of 16 spelled
    // out, because a string made from the bare literal would end at its first zero byte.
    const Case cases[] = {
        {"largest", ok(png(2048, 4)), ""},
        {"claims", ok(pngClaiming(65535)), "65535x65535 pixels is larger than 2048 a side"},
        {"phone", ok(phonePng(4096)), "4096x4096 pixels is larger than 2048 a side"},
        {"wide", ok(png(2049, 1)), "2049x1 pixels is larger than 2048 a side"},
        {"bomb", ok(inflatingPng(48u << 20)), "the picture needs more memory than its size allows"},
        {"chunk", ok(pngWithALongChunk()), "the picture needs more memory than its size allows"},
        {"table", ok(std::string("\xFF\xD8\xFF\xC4\x01\x00\x00\x00\x00\x00\x00\x00\x00\x13\x24\xF2", 16)),
         "not a readable PNG or JPEG (bad Huffman table)"},
        {"page", ok("<html>"), "not a readable PNG or JPEG"},
        {"gone", {.status = 404, .error = "the server answered 404"}, "the server answered 404"},
    };
    SilentHttp http;
    // On iOS a store link is a web address, so each slot's adurl can be built from its case name.
    ServicesRig rig(Kind::Ios, "http://feed.test", &http);
    std::string feed = R"({"slots":[)";
    for (const Case& c : cases)
        feed += fmt::format(
            R"({}{{"slotid":"InterstitialAd","adurl":"https://apps.example/{}","imgurl":"http://feed.test/{}.png"}})",
            feed.back() == '[' ? "" : ",", c.name, c.name);
    http.answer(1, ok(feed + "]}"));
    // Replies are matched by address because the pictures are asked for in the reverse of the
    // table's order. The bound is read again on each pass, as answers make the list grow.
    for (std::size_t id = 2; id <= http.sent.size(); ++id)
        for (const Case& c : cases)
            if (http.sent[id - 1].url == fmt::format("http://feed.test/{}.png", c.name))
                http.answer(int(id), c.reply);
    ASSERT_EQ(http.sent.size(), 1 + std::size(cases));

    std::vector<std::string> expected;
    // An empty fault string begins with its terminating zero, so a case that loads adds no
    // expected line.
    for (const Case& c : cases)
        if (*c.fault)
            expected.push_back(fmt::format("promotion picture http://feed.test/{}.png: {}", c.name, c.fault));
    // With equal counts and each expected line found below, no unexpected fault can hide. Only the
    // start of a line is compared, so further detail may follow it.
    ASSERT_EQ(rig.faults.size(), expected.size());
    for (const std::string& line : expected)
        EXPECT_TRUE(std::any_of(rig.faults.begin(), rig.faults.end(),
                                [&](const std::string& f) { return f.starts_with(line); }))
            << line << "\nfaults:\n"
            << ::testing::PrintToString(rig.faults);
    // The feed's last slot is the first home ad.
    const std::size_t n = std::size(cases);
    // With nine cases, case 0 is home ad 8 and case 8 is home ad 0.
    for (std::size_t i = 0; i < n; ++i)
        EXPECT_EQ(rig.services->homeAdLoaded(int(n - 1 - i)), !*cases[i].fault) << cases[i].name;
}

TEST(HomeAds, TheCloseButtonEndsTheOverlayAndRunsWhatWaited) {
    SilentHttp http;
    ServicesRig rig(Kind::Desktop, "http://feed.test", &http);
    http.answer(1, ok(feedOf(1)));
    http.answer(2, ok(png(480, 400)));
    // The first two calls run their continuation at once. The third one's is held while the
    // overlay is up and runs on the tap, which makes three.
    rig.services->showPendingInterstitial("ShowStatAfterAds");
    rig.services->showPendingInterstitial("ShowStatAfterAds");
    rig.services->showPendingInterstitial("ShowStatAfterAds");
    ASSERT_EQ(rig.continuations.size(), 2u) << "the third place shows the home ad";
    DisplayObject* close = rig.find("homeAds_close");
    ASSERT_NE(close, nullptr) << "the overlay has its close button";
    Rect b = close->getBounds(nullptr);
    EXPECT_FLOAT_EQ(b.x, 3);
    EXPECT_FLOAT_EQ(b.y, 3);
    EXPECT_GE(b.width, 44) << "a button a finger can hit";
    rig.tap("homeAds_close");
    EXPECT_EQ(rig.root->getChildByName("homeAds_sp"), nullptr);
    EXPECT_EQ(rig.continuations.size(), 3u);

    // Without its close button no overlay is shown that could not be left: what waits runs at once.
    rig.pictures.withheld.insert("close_bt");
    EXPECT_FALSE(rig.services->showHomeAds());
    EXPECT_EQ(rig.root->getChildByName("homeAds_sp"), nullptr);
}

}  // namespace
}  // namespace bw::test
