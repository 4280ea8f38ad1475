#pragma once
// The thread that runs web requests for the network system, one at a time, over libcurl.
// Finished requests wait in an outbox until the main thread collects them, so nothing the game
// sees changes off the main thread.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/web_request.h"

namespace qb::net {

// What the worker found, carried back to the main thread with the request it belongs to.
struct Finished {
    std::shared_ptr<WebRequest> request;
    long status = 0;
    std::string body;
    std::string error;
};

class HttpWorker {
  public:
    HttpWorker();
    ~HttpWorker();  // abandons what is queued and cuts a running transfer short
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    // The url, time-out and size bound are read here, on the caller's thread.
    void enqueue(std::shared_ptr<WebRequest> request);
    std::vector<Finished> collect();

  private:
    struct Job {
        std::shared_ptr<WebRequest> request;
        std::string url;
        double timeoutSeconds;
        std::size_t maxBodyBytes;
    };
    void run();
    Finished perform(const Job& job) const;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> inbox_;
    std::vector<Finished> outbox_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

// One GET, on the calling thread: status, body within the bound, or the reason it failed.
Finished httpGet(const std::string& url, double timeoutSeconds, std::size_t maxBodyBytes,
                 const std::atomic<bool>& abandon);

}  // namespace qb::net
