// GET over libcurl. Only http and https are spoken, redirects are not followed, and the answer
// is read up to a bound: a service that streams without end costs a failed request, not memory.
#include "http_worker.h"

#include <utility>

#include "curl_library.h"

namespace qb::net {

namespace {

struct Reading {
    std::string body;
    std::size_t limit = 0;
    bool overflowed = false;
    const std::atomic<bool>* abandon = nullptr;
};

// curl calls this for each chunk as it arrives; returning fewer bytes than it was given ends the
// transfer. A chunk that exactly fills the limit is kept, one byte more discards the whole answer,
// since httpGet moves the body out only on success.
std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& reading = *static_cast<Reading*>(user);
    const std::size_t bytes = size * count;
    if (reading.body.size() + bytes > reading.limit) {
        reading.overflowed = true;
        return 0;  // curl ends the transfer with a write error
    }
    reading.body.append(data, bytes);
    return bytes;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Reading*>(user)->abandon->load() ? 1 : 0;
}

}  // namespace

Finished httpGet(const std::string& url, double timeoutSeconds, std::size_t maxBodyBytes,
                 const std::atomic<bool>& abandon) {
    Finished result;
    // The library's failure text lands directly in result.error, so returning early already
    // carries the reason. On success it is left empty.
    const CurlLibrary* lib = curlLibrary(result.error);
    if (!lib) return result;
    CURL* curl = lib->easyInit();
    if (!curl) {
        result.error = "cannot start a web request";
        return result;
    }
    Reading reading;
    reading.limit = maxBodyBytes;
    reading.abandon = &abandon;
    // Zeroed so that an empty first character means curl wrote no detail; the general text for the
    // code is used then.
    char curlError[CURL_ERROR_SIZE] = {};
    lib->easySetopt(curl, CURLOPT_URL, url.c_str());
    lib->easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    lib->easySetopt(curl, CURLOPT_HTTPGET, 1L);
    lib->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);  // time-outs must not raise signals off-main
    // Seconds to whole milliseconds, cut and not rounded: 2.5 becomes 2500. curl takes 0 as no
    // time limit.
    lib->easySetopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000.0));
    lib->easySetopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    lib->easySetopt(curl, CURLOPT_WRITEDATA, &reading);
    lib->easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib->easySetopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    lib->easySetopt(curl, CURLOPT_XFERINFODATA, &reading);
    lib->easySetopt(curl, CURLOPT_ERRORBUFFER, curlError);

    const CURLcode code = lib->easyPerform(curl);
    lib->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    lib->easyCleanup(curl);

    if (reading.overflowed) {
        result.error = "the answer is longer than " + std::to_string(maxBodyBytes) + " bytes";
    } else if (code != CURLE_OK) {
        result.error = curlError[0] ? curlError : lib->easyStrerror(code);
    } else if (result.status < 200 || result.status >= 300) {
        result.error = "HTTP/1.1 " + std::to_string(result.status);
    } else {
        result.body = std::move(reading.body);
    }
    return result;
}

std::unique_ptr<RequestRunner> makeRequestRunner() {
    return std::make_unique<HttpWorker>();
}

// thread_ is declared last in the class, so the mutex, queues and flag exist before run() starts
// using them.
HttpWorker::HttpWorker() : thread_([this] { run(); }) {}

HttpWorker::~HttpWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // run() leaves through its wait, or through onProgress when a transfer is running; the join
    // keeps the members alive until then.
    thread_.join();
}

void HttpWorker::enqueue(std::shared_ptr<WebRequest> request) {
    // The fields are copied on the caller's thread, so the worker does not read the request object
    // itself.
    Job job{request, request->url, request->timeoutSeconds, request->maxBodyBytes};
    {
        std::lock_guard lock(mutex_);
        inbox_.push_back(std::move(job));
    }
    wake_.notify_one();
}

std::vector<Finished> HttpWorker::collect() {
    std::lock_guard lock(mutex_);
    // Leaves an empty outbox behind, so a result is handed over once, in the order of finishing.
    return std::exchange(outbox_, {});
}

void HttpWorker::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            // The predicate also covers a job queued before the wait began, when the notification
            // found nobody waiting.
            wake_.wait(lock, [this] { return stopping_ || !inbox_.empty(); });
            if (stopping_) return;
            job = std::move(inbox_.front());
            inbox_.pop_front();
        }
        Finished finished = httpGet(job.url, job.timeoutSeconds, job.maxBodyBytes, stopping_);
        finished.request = std::move(job.request);
        std::lock_guard lock(mutex_);
        outbox_.push_back(std::move(finished));
    }
}

}  // namespace qb::net
