#pragma once
// The desktop's request runner: a thread that runs web requests one at a time over libcurl.
// Finished requests wait in an outbox until the main thread collects them.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/web_request.h"
#include "request_runner.h"

namespace qb::net {

class HttpWorker : public RequestRunner {
  public:
    HttpWorker();
    ~HttpWorker() override;  // abandons what is queued and cuts a running transfer short
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void enqueue(std::shared_ptr<WebRequest> request) override;
    std::vector<Finished> collect() override;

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
