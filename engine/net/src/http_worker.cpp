// GET over libcurl. Only http and https are spoken, redirects are not followed, and the answer
// is read up to a bound: a service that streams without end costs a failed request, not memory.
#include "http_worker.h"

#include <curl/curl.h>

#include <mutex>
#include <utility>

namespace qb::net {

namespace {

// What httpGet shares with its two curl callbacks. It lives on httpGet's stack, which is enough
// because curl_easy_perform blocks until the transfer has ended.
struct Reading {
    std::string body;
    std::size_t limit = 0;
    bool overflowed = false;
    const std::atomic<bool>* abandon = nullptr;
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& reading = *static_cast<Reading*>(user);
    const std::size_t bytes = size * count;
    // Checked before appending, so the body never grows past the limit. With a limit of 10 and 8
    // bytes held, 2 more fit, while a chunk of 3 is refused whole.
    if (reading.body.size() + bytes > reading.limit) {
        reading.overflowed = true;
        return 0;  // curl ends the transfer with a write error
    }
    reading.body.append(data, bytes);
    return bytes;
}

// A non-zero return makes curl abort the transfer, so setting the flag ends a request without
// waiting for its time-out.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Reading*>(user)->abandon->load() ? 1 : 0;
}

// Global set-up has to come before the first handle, and call_once makes other threads calling
// httpGet wait until it is done.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

Finished httpGet(const std::string& url, double timeoutSeconds, std::size_t maxBodyBytes,
                 const std::atomic<bool>& abandon) {
    initialiseCurlOnce();
    Finished result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "cannot start a web request";
        return result;
    }
    Reading reading;
    reading.limit = maxBodyBytes;
    reading.abandon = &abandon;
    char curlError[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // time-outs must not raise signals off-main
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000.0));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reading);
    // curl skips the progress callback by default; without this line the abandon flag would go
    // unread.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &reading);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, curlError);

    const CURLcode code = curl_easy_perform(curl);
    // Read before the cleanup, which frees the handle. It stays 0 when no response arrived.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_easy_cleanup(curl);

    // Tested first, since curl sees the refused chunk as a write error and its message would hide
    // the real reason.
    if (reading.overflowed) {
        result.error = "the answer is longer than " + std::to_string(maxBodyBytes) + " bytes";
    } else if (code != CURLE_OK) {
        result.error = curlError[0] ? curlError : curl_easy_strerror(code);
    } else if (result.status < 200 || result.status >= 300) {
        result.error = "HTTP/1.1 " + std::to_string(result.status);
    } else {
        result.body = std::move(reading.body);
    }
    return result;
}

HttpWorker::HttpWorker() : thread_([this] { run(); }) {}

HttpWorker::~HttpWorker() {
    {
        // Set under the lock so that run() cannot check the flag, miss the notification and then
        // sleep for good.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void HttpWorker::enqueue(std::shared_ptr<WebRequest> request) {
    Job job{request, request->url, request->timeoutSeconds, request->maxBodyBytes};
    {
        std::lock_guard lock(mutex_);
        inbox_.push_back(std::move(job));
    }
    wake_.notify_one();
}

std::vector<Finished> HttpWorker::collect() {
    std::lock_guard lock(mutex_);
    return std::exchange(outbox_, {});
}

void HttpWorker::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !inbox_.empty(); });
            // Stopping comes before the queue: jobs still waiting are dropped.
            if (stopping_) return;
            job = std::move(inbox_.front());
            inbox_.pop_front();
        }
        // Runs without the lock, so enqueue() and collect() do not wait for a transfer.
        Finished finished = httpGet(job.url, job.timeoutSeconds, job.maxBodyBytes, stopping_);
        finished.request = std::move(job.request);
        std::lock_guard lock(mutex_);
        outbox_.push_back(std::move(finished));
    }
}

}  // namespace qb::net
