// The browser's request runner: emscripten's fetch (an XMLHttpRequest), whose answers arrive on
// the main thread between frames. The time service answers with CORS headers, so a page served
// from anywhere may ask it. Node has no XMLHttpRequest: there a request fails at once, as it
// would offline.
#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>
#include <utility>

#include "request_runner.h"

namespace qb::net {

namespace {

class FetchRunner;

struct InFlight {
    FetchRunner* runner;
    std::shared_ptr<WebRequest> request;
    std::size_t maxBodyBytes;
};

class FetchRunner : public RequestRunner {
  public:
    ~FetchRunner() override {
        // Closing a fetch that is still running aborts it; its callbacks no longer come.
        for (emscripten_fetch_t* fetch : running_) {
            delete static_cast<InFlight*>(fetch->userData);
            emscripten_fetch_close(fetch);
        }
    }

    void enqueue(std::shared_ptr<WebRequest> request) override {
        const bool canFetch = EM_ASM_INT({ return typeof XMLHttpRequest != 'undefined'; });
        if (!canFetch) {
            outbox_.push_back({std::move(request), 0, {}, "no web requests here (no browser)"});
            return;
        }
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strcpy(attr.requestMethod, "GET");
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attr.timeoutMSecs = static_cast<unsigned long>(request->timeoutSeconds * 1000.0);
        attr.onsuccess = finish;
        attr.onerror = finish;
        attr.userData = new InFlight{this, request, request->maxBodyBytes};
        running_.push_back(emscripten_fetch(&attr, request->url.c_str()));
    }

    std::vector<Finished> collect() override { return std::exchange(outbox_, {}); }

  private:
    static void finish(emscripten_fetch_t* fetch) {
        auto* inFlight = static_cast<InFlight*>(fetch->userData);
        FetchRunner& runner = *inFlight->runner;
        Finished result;
        result.request = std::move(inFlight->request);
        result.status = fetch->status;
        const auto bytes = static_cast<std::size_t>(fetch->numBytes);
        if (fetch->status == 0) {
            result.error = "no answer from " + result.request->url;
        } else if (bytes > inFlight->maxBodyBytes) {
            result.error =
                "the answer is longer than " + std::to_string(inFlight->maxBodyBytes) + " bytes";
        } else if (fetch->status < 200 || fetch->status >= 300) {
            result.error = "HTTP/1.1 " + std::to_string(fetch->status);
        } else {
            result.body.assign(fetch->data, bytes);
        }
        runner.outbox_.push_back(std::move(result));
        std::erase(runner.running_, fetch);
        delete inFlight;
        emscripten_fetch_close(fetch);
    }

    std::vector<emscripten_fetch_t*> running_;
    std::vector<Finished> outbox_;
};

}  // namespace

std::unique_ptr<RequestRunner> makeRequestRunner() {
    return std::make_unique<FetchRunner>();
}

}  // namespace qb::net
