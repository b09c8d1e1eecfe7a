// A promotion feed on 127.0.0.1 for driver scripts: one interstitial slot a picture file given, the last
// file first as the game takes them. Prints its address, then serves until its standard input closes.
// Usage: feed_server PICTURE...
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "services/feed_server.h"

int main(int argc, char** argv) {
    std::vector<std::string> pictures;
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << "feed_server: " << argv[i] << " cannot be read\n";
            return 2;
        }
        pictures.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bw::test::FeedServer s;
    std::string feed = R"({"slots":[)";
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        feed += i ? "," : "";
        feed += R"({"slotid":"InterstitialAd","adurl":"com.other.game)" + std::to_string(i) +
                R"(","imgurl":")" + s.url("/" + std::to_string(i) + "?v=1") + R"("})";
    }
    feed += "]}";
    for (const char* path : {"/a/ad/111.json/true", "/a/ad/112.json/true"})
        s.server().Post(path, [&](const httplib::Request&, httplib::Response& res) {
            res.set_content(feed, "application/json");
        });
    s.server().Get(R"(/(\d+))", [&](const httplib::Request& req, httplib::Response& res) {
        std::size_t i = std::stoul(req.matches[1]);
        if (i < pictures.size())
            res.set_content(pictures[i], "image/png");
        else
            res.status = 404;
    });
    std::cout << s.base() << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
    }
    return 0;
}
