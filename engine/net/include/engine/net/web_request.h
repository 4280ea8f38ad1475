#pragma once
// One web request as the game sees it. NetworkSystem::get hands one out at once; the request
// runs on the network's worker thread and its answer is filled in on the main thread, before a
// frame (NetworkSystem::beforeFrame). A routine waits for it with
//     auto done = [request] { return request->isDone(); };
//     co_await qb::waitUntil(done);

#include <cstddef>
#include <string>

namespace qb {

struct WebRequest {
    std::string url;
    double timeoutSeconds = 5.0;           // the whole exchange, connection included
    std::size_t maxBodyBytes = 64 * 1024;  // a longer answer fails instead of being read

    // The answer: read only once isDone() is true.
    bool isDone() const { return done; }
    bool succeeded() const { return done && error.empty(); }
    long status = 0;    // HTTP status; 0 when no answer came
    std::string body;   // empty when the request failed
    std::string error;  // one line why it failed; empty on success
    bool done = false;
};

}  // namespace qb
