// Web requests through libcurl on a worker thread of their own: the game's thread only hands requests
// over and, between frames, takes the answers back, so a slow or silent server never holds up a frame.
// Every request has time-outs and a cap on the reply's size, and speaks only http and https.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "engine/timers.h"
#include "platform/http.h"

namespace bw::host {

class HttpClient : public platform::Http {
public:
    HttpClient();
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    int send(platform::HttpRequest request, std::function<void(const platform::HttpReply&)> done) override;
    void cancel(int id) override;

    // Answers the requests that have finished; call on the game's thread.
    void deliver();
    // No request is waiting for its answer.
    bool idle() const { return callbacks_.empty(); }
    // Delivers by itself once a display frame, on the game's platform timers.
    void attach(TimerQueue& timers);

private:
    struct Job {
        int id;
        platform::HttpRequest request;
    };
    struct Done {
        int id;
        platform::HttpReply reply;
    };
    void work();

    std::map<int, std::function<void(const platform::HttpReply&)>> callbacks_;  // game thread only
    int nextId_ = 1;
    Timer pump_;

    std::mutex mutex_;
    std::deque<Job> inbox_;
    std::set<int> cancelled_;
    std::deque<Done> outbox_;
    bool stopping_ = false;
    void* wake_ = nullptr;  // the worker's curl multi handle, to wake it
    std::thread worker_;
};

}  // namespace bw::host
