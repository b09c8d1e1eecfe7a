// A web server on 127.0.0.1, on a port of its own, answering on a thread of its own: the promotion
// feed's server for tests and driver scripts. Nothing it serves leaves the machine.
#pragma once

#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

namespace bw::test {

class FeedServer {
public:
    FeedServer() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FeedServer() {
        server_.stop();
        thread_.join();
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string url(const std::string& path) const { return base() + path; }
    httplib::Server& server() { return server_; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace bw::test
