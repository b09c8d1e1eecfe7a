/*
 * Runs web requests on a worker and answers them on the game's thread. send() keeps the callback
 * in callbacks_ and queues the request in inbox_; work() turns it into a curl transfer and puts
 * the reply in outbox_, from which deliver() calls the callback. The threads share the queues and
 * the stop flag under mutex_, while the running transfers belong to the worker alone.
 */
#include "host/http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace bw::host {

namespace {

// One running request, made by start() and freed by finish(). Curl holds pointers to it and to its
// error buffer, so it must stay in place until its easy handle is gone.
struct Transfer {
    int id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    platform::HttpReply reply;
    char error[CURL_ERROR_SIZE] = {};
};

std::size_t onData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    // Counts what has really arrived, whatever length the server announced. With a cap of 1000 and
    // 900 bytes held, 100 more are accepted and 200 more end the transfer.
    if (t->reply.body.size() + n > t->maxBytes) {
        t->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    t->reply.body.append(data, n);
    return n;
}

Transfer* start(CURLM* multi, int id, const platform::HttpRequest& r) {
    auto* t = new Transfer;
    t->id = id;
    t->maxBytes = r.maxBytes;
    t->easy = curl_easy_init();
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(r.connectTimeoutMs));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(r.timeoutMs));
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(r.maxBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Brasswick");
    if (r.method == "POST") {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // Curl must copy the body, since the job that holds it is gone at the end of the worker's
        // pass.
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, r.body.c_str());
    } else if (r.method != "GET") {
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
    }
    for (const auto& [name, value] : r.headers)
        t->headers = curl_slist_append(t->headers, fmt::format("{}: {}", name, value).c_str());
    if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    curl_multi_add_handle(multi, e);
    return t;
}

// The order matters: the handle leaves the multi handle before it is cleaned up, and the headers
// and the Transfer it points to are freed only after that.
void finish(CURLM* multi, Transfer* t) {
    curl_multi_remove_handle(multi, t->easy);
    curl_easy_cleanup(t->easy);
    curl_slist_free_all(t->headers);
    delete t;
}

}  // namespace

HttpClient::HttpClient() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // The worker reads wake_ as soon as it runs, so the handle is made before the thread.
    wake_ = curl_multi_init();
    worker_ = std::thread([this] { work(); });
}

// Requests still open are dropped without an answer. The join comes before the multi handle is
// freed because the worker uses it to the end.
HttpClient::~HttpClient() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(static_cast<CURLM*>(wake_));
    worker_.join();
    curl_multi_cleanup(static_cast<CURLM*>(wake_));
}

int HttpClient::send(platform::HttpRequest request, std::function<void(const platform::HttpReply&)> done) {
    int id = nextId_++;
    callbacks_[id] = std::move(done);
    {
        std::lock_guard lock(mutex_);
        inbox_.push_back({id, std::move(request)});
    }
    curl_multi_wakeup(static_cast<CURLM*>(wake_));
    return id;
}

// With the callback gone, deliver() skips a reply that is already in outbox_. An id that is
// unknown or already answered does nothing.
void HttpClient::cancel(int id) {
    if (!callbacks_.erase(id)) return;
    {
        std::lock_guard lock(mutex_);
        cancelled_.insert(id);
    }
    curl_multi_wakeup(static_cast<CURLM*>(wake_));
}

void HttpClient::deliver() {
    std::deque<Done> done;
    {
        std::lock_guard lock(mutex_);
        // The replies are taken out under the lock and answered without it, so a callback may call
        // send() or cancel(), which lock the mutex themselves.
        done.swap(outbox_);
    }
    for (Done& d : done) {
        auto it = callbacks_.find(d.id);
        if (it == callbacks_.end()) continue;
        // The entry leaves the map before the call, so the callback may change callbacks_ and its
        // own request no longer counts in idle().
        auto fn = std::move(it->second);
        callbacks_.erase(it);
        if (fn) fn(d.reply);
    }
}

void HttpClient::attach(TimerQueue& timers) {
    pump_ = timers.start(1000.0 / 60, 0, [this] { deliver(); });
}

void HttpClient::work() {
    auto* multi = static_cast<CURLM*>(wake_);
    std::map<int, Transfer*> running;
    for (;;) {
        std::deque<Job> jobs;
        std::set<int> cancelled;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            jobs.swap(inbox_);
            cancelled.swap(cancelled_);
        }
        // Jobs start before cancellations are handled, so a request sent and cancelled within one
        // pass is found in running and ended.
        for (Job& j : jobs) running[j.id] = start(multi, j.id, j.request);
        for (int id : cancelled) {
            if (auto it = running.find(id); it != running.end()) {
                finish(multi, it->second);
                running.erase(it);
            }
        }
        int active = 0;
        curl_multi_perform(multi, &active);
        while (CURLMsg* m = curl_multi_info_read(multi, &active)) {
            if (m->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &t);
            long status = 0;
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
            t->reply.status = int(status);
            CURLcode code = m->data.result;
            // Tested first, because a transfer stopped by onData() would otherwise be reported as
            // a plain write error.
            if (t->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
                t->reply.error = fmt::format("the reply is larger than {} bytes", t->maxBytes);
            } else if (code != CURLE_OK) {
                t->reply.error = t->error[0] ? t->error : curl_easy_strerror(code);
            } else if (status < 200 || status > 299) {
                t->reply.error = fmt::format("the server answered {}", status);
            } else {
                t->reply.ok = true;
            }
            if (!t->reply.ok) t->reply.body.clear();
            {
                std::lock_guard lock(mutex_);
                outbox_.push_back({t->id, std::move(t->reply)});
            }
            // The message `m` and the id in `t` are read before finish(), which makes both
            // invalid.
            running.erase(t->id);
            finish(multi, t);
        }
        // Sleeps until there is traffic, a wake-up from the game's thread, or 200 ms have passed.
        curl_multi_poll(multi, nullptr, 0, 200, nullptr);
    }
    for (auto& [id, t] : running) finish(multi, t);
}

}  // namespace bw::host
