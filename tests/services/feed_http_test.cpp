// The promotion feed over real HTTP against servers on loopback: a good one, and malformed, oversized,
// hostile and silent ones. Nothing here leaves 127.0.0.1.
#include <chrono>
#include <thread>

#include "engine/image.h"
#include "feed_server.h"
#include "host/http_client.h"
#include "services_rig.h"
#include "test_pictures.h"

namespace bw::test {
namespace {

using namespace std::chrono_literals;

// Steps the rig and hands over the client's answers until `done` holds or `seconds` of real time pass.
template <typename F>
bool pump(ServicesRig& rig, host::HttpClient& http, F done, double seconds = 5) {
    // Two clocks run here: the rig's moves by 16 a round, while the deadline is in real time
    // because the sockets need it. The steady clock is not moved by changes of the system time.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        // Answers are handed over before the rig steps, so a reply that has arrived takes effect
        // in the same round.
        http.deliver();
        rig.wait(16);
        if (done()) return true;
        std::this_thread::sleep_for(5ms);
    }
    // Checked once more after the deadline, so a condition met in the last round still counts.
    return done();
}

// Searches the whole log, so it stays true once the line is written, whatever is logged after it.
bool complete(ServicesRig& rig) {
    return std::find(rig.debug.begin(), rig.debug.end(), "[...] loading homeAds complete!") !=
           rig.debug.end();
}

// Follows a feed from the request to the tap and close. The Banner slot is left out and the rest
// are taken last first: c, b, a.
TEST(FeedOverHttp, AGoodFeedShowsItsGamesInTurn) {
    FeedServer s;
    std::string body, pragma;
    s.server().Post("/a/ad/111.json/true", [&](const httplib::Request& req, httplib::Response& res) {
        body = req.body;
        pragma = req.get_header_value("pragma");
        res.set_content(R"({"slots":[
            {"slotid":"InterstitialAd","adurl":"com.a.game","imgurl":")" +
                            s.url("/a.png?v=1") + R"("},
            {"slotid":"Banner","adurl":"com.x.game","imgurl":")" +
                            s.url("/x.png") + R"("},
            {"slotid":"InterstitialAd","adurl":"com.b.game","imgurl":")" +
                            s.url("/b.png") + R"("},
            {"slotid":"InterstitialAd","adurl":"com.c.game","imgurl":")" +
                            s.url("/c.png") + R"("}]})",
                        "application/json");
    });
    // Stays empty unless a picture is asked for with a query. The "?v=1" of the first address must
    // be cut off before the request.
    std::string query;
    for (const char* name : {"/a.png", "/b.png", "/c.png"})
        s.server().Get(name, [&](const httplib::Request& req, httplib::Response& res) {
            if (!req.params.empty()) query = "had a query";
            res.set_content(png(480, 400), "image/png");
        });

    // The client is declared before the rig that uses it, so it is destroyed after it.
    host::HttpClient http;
    ServicesRig rig(platform::Kind::Android, s.base(), &http);
    ASSERT_TRUE(pump(rig, http, [&] { return complete(rig); }));
    // The request body is form encoded, which turns the space of "no cache" into a plus.
    EXPECT_EQ(body, "cache=no+cache");
    EXPECT_EQ(pragma, "no-cache");
    EXPECT_EQ(query, "");
    ASSERT_EQ(rig.services->homeAdsArr().size(), 3u);
    EXPECT_EQ(rig.services->homeAdsArr()[0].url, "com.c.game") << "the last slot comes first";

    // The third interstitial place goes to the home ad, and its close runs the continuation.
    rig.services->showPendingInterstitial("IniFullStat");
    // The first two places go to the networks, which have nothing loaded here, so both
    // continuations have run by now. The third call must add none until the home ad is closed.
    rig.services->showPendingInterstitial("IniFullStat");
    ASSERT_EQ(rig.continuations.size(), 2u);
    rig.services->showPendingInterstitial("IniFullStat");
    ASSERT_NE(rig.root->getChildByName("homeAds_sp"), nullptr);
    EXPECT_EQ(rig.continuations.size(), 2u);
    auto* picture = dynamic_cast<Image*>(rig.find("homeAds_picture"));
    ASSERT_NE(picture, nullptr);
    // The 480 by 400 picture is scaled by 1.6 both ways: 480 × 1.6 = 768 and 400 × 1.6 = 640, so
    // its shape is kept.
    Rect b = picture->getBounds(nullptr);
    EXPECT_FLOAT_EQ(b.width, 768);
    EXPECT_FLOAT_EQ(b.height, 640);
    EXPECT_FLOAT_EQ(b.x, 88.5f + 96);
    EXPECT_FLOAT_EQ(b.y, 0);
    rig.tap("homeAds_picture");
    // On Android an address that is a bare package name is opened as a market link.
    EXPECT_EQ(rig.links, std::vector<std::string>{"market://details?id=com.c.game"});
    EXPECT_NE(rig.root->getChildByName("homeAds_sp"), nullptr) << "a tap does not close it";
    rig.tap("homeAds_close");
    EXPECT_EQ(rig.continuations.size(), 3u);
    // With no home ad open the close reports false and runs no continuation a second time.
    EXPECT_FALSE(rig.services->doCloseHomeAds());

    // The cycle above already showed index 0, so the next three are 1, 2 and back to 0.
    std::vector<int> shown;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(rig.services->showHomeAds());
        shown.push_back(rig.services->currentToShow());
        rig.services->doCloseHomeAds();
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0}));
}

// The slots come from a server, so their addresses, redirects and pictures may be anything. One
// bad slot must not cost the good ones. iOS asks for feed 112 where Android asks for 111.
TEST(FeedOverHttp, HostileSlotsAreSkippedAndTheOthersKept) {
    FeedServer s;
    s.server().Post("/a/ad/112.json/true", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"slots":[
            {"slotid":"InterstitialAd","adurl":"https://apps.example/good","imgurl":")" +
                            s.url("/good.png") + R"("},
            {"slotid":"InterstitialAd","adurl":"https://apps.example/local","imgurl":"file:///etc/passwd"},
            {"slotid":"InterstitialAd","adurl":"https://apps.example/jump","imgurl":")" +
                            s.url("/jump.png") + R"("},
            {"slotid":"InterstitialAd","adurl":"https://apps.example/huge","imgurl":")" +
                            s.url("/huge.png") + R"("},
            {"slotid":"InterstitialAd","adurl":"https://apps.example/text","imgurl":")" +
                            s.url("/text.png") + R"("},
            {"slotid":"InterstitialAd","adurl":"file:///bin/sh","imgurl":")" +
                            s.url("/good.png") + R"("}]})",
                        "application/json");
    });
    s.server().Get("/good.png", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(png(64, 32), "image/png");
    });
    s.server().Get("/jump.png", [](const httplib::Request&, httplib::Response& res) {
        // A redirect must not lead the client from HTTP to a local file, so this slot ends up
        // without a picture.
        res.set_redirect("file:///etc/hostname");
    });
    s.server().Get("/huge.png", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(pngClaiming(4864), "image/png");
    });
    s.server().Get("/text.png", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<html>", "text/html");
    });

    host::HttpClient http;
    ServicesRig rig(platform::Kind::Ios, s.base(), &http);
    ASSERT_TRUE(pump(rig, http, [&] { return complete(rig); }));
    // The local path is never asked for; the other five are, and only the two real pictures load.
    ASSERT_EQ(rig.services->homeAdsArr().size(), 5u);
    // Taken last first, the list is sh, text, huge, jump, good. The sh slot has a good picture and
    // a bad link, so it counts as loaded; its link is refused only at the tap.
    std::vector<bool> loaded;
    for (int i = 0; i < 5; ++i) loaded.push_back(rig.services->homeAdLoaded(i));
    EXPECT_EQ(loaded, (std::vector<bool>{true, false, false, false, true}));

    ASSERT_TRUE(rig.services->showHomeAds());
    rig.tap("homeAds_picture");
    EXPECT_TRUE(rig.links.empty()) << "a file address is never opened";
    rig.services->doCloseHomeAds();
    // Slots without a picture are passed over: after index 0 comes index 4, the good one.
    ASSERT_TRUE(rig.services->showHomeAds());
    rig.tap("homeAds_picture");
    EXPECT_EQ(rig.links, std::vector<std::string>{"https://apps.example/good"});
}

// Each case stops the feed at a different check: the parsing, the shape of the JSON, the size and
// the status. All must end with no home ads, one reported fault and an interstitial cycle that
// still works.
TEST(FeedOverHttp, MalformedOversizedAndFailingRepliesGiveNoHomeAds) {
    FeedServer s;
    std::string reply;
    int status = 200;
    // The handler reads both variables at each request, so one server can serve all the cases.
    s.server().Post("/a/ad/111.json/true", [&](const httplib::Request&, httplib::Response& res) {
        res.status = status;
        res.set_content(reply, "application/json");
    });
    struct Case {
        std::string reply;
        int status;
        const char* line;
    };
    // The third reply is one byte over the limit. The last is a well-formed feed, so only its
    // status 500 can make it fail.
    const Case cases[] = {
        {"<html>not json</html>", 200, "[...] onXMLLoadComplete Error: the reply is not JSON"},
        {R"({"ads":[]})", 200, "[...] onXMLLoadComplete Error: the reply has no list \"slots\""},
        {std::string(feed::kMaxReplyBytes + 1, ' '), 200,
         "[...] onXMLLoadError: the reply is larger than 262144 bytes"},
        {R"({"slots":[]})", 500, "[...] onXMLLoadError: the server answered 500"},
    };
    for (const Case& c : cases) {
        reply = c.reply;
        status = c.status;
        host::HttpClient http;
        ServicesRig rig(platform::Kind::Android, s.base(), &http);
        // Waits for the expected text to be the last line of the log, so an additional line
        // written after it in the same round would make the wait time out.
        ASSERT_TRUE(pump(rig, http, [&] { return rig.debug.back() == c.line; }))
            << c.line << "\nlast: " << rig.debug.back();
        EXPECT_TRUE(rig.services->homeAdsArr().empty());
        EXPECT_FALSE(rig.services->showHomeAds());
        // With no home ad to show, the third place must not swallow its continuation: three calls
        // give three.
        rig.services->showPendingInterstitial("ShowStatAfterAds");
        rig.services->showPendingInterstitial("ShowStatAfterAds");
        rig.services->showPendingInterstitial("ShowStatAfterAds");
        EXPECT_EQ(rig.continuations.size(), 3u) << "the third place goes on to the networks";
        ASSERT_EQ(rig.faults.size(), 1u) << c.line;
        // The fault is the feed's address and the log text after "Error: ", which is 7 characters
        // long. The last case leaves "the server answered 500". The same search fits
        // "onXMLLoadError: " as well.
        EXPECT_EQ(rig.faults[0], "promotion feed " + s.url("/a/ad/111.json/true") + ": " +
                                     std::string(c.line).substr(std::string(c.line).find("Error: ") + 7));
    }

    // No server at all is a device without a network, not a fault to report.
    host::HttpClient http;
    ServicesRig rig(platform::Kind::Android, "http://127.0.0.1:1", &http);
    // Only the start of the line is compared, since the reason after it comes from the failed
    // connection.
    ASSERT_TRUE(pump(rig, http, [&] { return rig.debug.back().starts_with("[...] onXMLLoadError: "); }));
    EXPECT_TRUE(rig.faults.empty());
}

// The server answers after 1500 ms and the client gives up after 300 ms. Sending has to return at
// once, because it is called from the frame loop.
TEST(HttpClient, ASilentServerTimesOutWithoutHoldingAFrame) {
    FeedServer s;
    s.server().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(1500ms);
        res.set_content("late", "text/plain");
    });
    host::HttpClient http;
    std::optional<platform::HttpReply> reply;
    auto before = std::chrono::steady_clock::now();
    http.send({.url = s.url("/slow"), .connectTimeoutMs = 300, .timeoutMs = 300},
              [&](const platform::HttpReply& r) { reply = r; });
    EXPECT_LT(std::chrono::steady_clock::now() - before, 50ms) << "sending never waits on the network";
    // The 200 rounds of 10 ms last at least 2 s, longer than the server takes. A client that
    // ignored its timeout would therefore deliver "late" and fail the check on ok.
    for (int i = 0; i < 200 && !reply; ++i) {
        std::this_thread::sleep_for(10ms);
        http.deliver();
    }
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->ok);
    // Leaving out the first letter accepts both "Timed out" and "timed out".
    EXPECT_NE(reply->error.find("imed out"), std::string::npos) << reply->error;

    // A cancelled request never answers, and a client that goes with requests pending does not wait.
    bool answered = false;
    // The handler writes to a local variable, so calling it after a cancel could reach a caller
    // that has gone. The client is declared after the server and is destroyed first, while this
    // request may still be running there.
    int id = http.send({.url = s.url("/slow")}, [&](const platform::HttpReply&) { answered = true; });
    http.cancel(id);
    std::this_thread::sleep_for(100ms);
    http.deliver();
    EXPECT_FALSE(answered);
}

// Another scheme is refused through the same callback as a network failure, so callers have one
// path for errors. The empty body shows that nothing of the file was handed over.
TEST(HttpClient, SpeaksOnlyHttpAndHttps) {
    host::HttpClient http;
    std::optional<platform::HttpReply> reply;
    http.send({.url = "file:///etc/hostname"}, [&](const platform::HttpReply& r) { reply = r; });
    for (int i = 0; i < 200 && !reply; ++i) {
        std::this_thread::sleep_for(5ms);
        http.deliver();
    }
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->ok);
    EXPECT_TRUE(reply->body.empty());
}

}  // namespace
}  // namespace bw::test
