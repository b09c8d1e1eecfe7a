// Web requests that never hold up a frame: each is sent at once and answered later, on the game's
// thread, between frames. Only http and https are spoken, redirects included.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bw::platform {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::string body;  // sent as a URL-encoded form when not empty
    std::vector<std::pair<std::string, std::string>> headers;
    std::size_t maxBytes = 1 << 20;  // a longer reply is a failure
    int connectTimeoutMs = 5000;
    int timeoutMs = 15000;  // the whole exchange
};

struct HttpReply {
    bool ok = false;  // a whole reply with a status of 200 to 299
    int status = 0;
    std::string body;
    std::string error;  // why it failed
};

class Http {
public:
    virtual ~Http() = default;
    // The answer comes exactly once, unless cancel() came first. Returns the request's id.
    virtual int send(HttpRequest request, std::function<void(const HttpReply&)> done) = 0;
    virtual void cancel(int id) = 0;
};

}  // namespace bw::platform
