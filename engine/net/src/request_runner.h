#pragma once
// What runs the network system's web requests: a worker thread over libcurl on the desktop
// (native/http_worker.h), the browser's fetch on the web (web/fetch_runner.cpp). Either way
// finished requests wait until the main thread collects them, so nothing the game sees changes
// between frames.

#include <memory>
#include <string>
#include <vector>

#include "engine/net/web_request.h"

namespace qb::net {

// What the runner found, carried back to the main thread with the request it belongs to.
struct Finished {
    std::shared_ptr<WebRequest> request;
    long status = 0;
    std::string body;
    std::string error;
};

class RequestRunner {
  public:
    virtual ~RequestRunner() = default;  // abandons what is queued or running
    // The url, time-out and size bound are read here, on the caller's thread.
    virtual void enqueue(std::shared_ptr<WebRequest> request) = 0;
    virtual std::vector<Finished> collect() = 0;
};

// The platform's runner; started by the first request.
std::unique_ptr<RequestRunner> makeRequestRunner();

// Whether the platform says the internet can be reached (see network.h).
bool platformReportsNetwork();

}  // namespace qb::net
