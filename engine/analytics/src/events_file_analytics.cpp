/*
 * Turns analytics events into JSON lines and appends them to one file. started() and send() build
 * a line stamped with the UTC time and pass it to writeLine(), which opens the file on first use
 * through openFile() and keeps the descriptor until the destructor closes it. The first failure to
 * open or write sets `failed_`, after which later lines are dropped without another attempt or
 * warning.
 */
#include "engine/analytics/events_file_analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/regular_file.h"

namespace qb {

namespace {
std::string utcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}
}  // namespace

void EventsFileAnalytics::started() {
    writeLine(nlohmann::ordered_json{{"time", utcNow()}, {"event", "session_start"}}.dump());
}

void EventsFileAnalytics::send(const ProgressionEvent& event) {
    writeLine(nlohmann::ordered_json{{"time", utcNow()},
                                     {"event", "progression"},
                                     {"status", progressionStatusName(event.status)},
                                     {"progression", event.progression}}
                  .dump());
}

EventsFileAnalytics::~EventsFileAnalytics() {
    if (fd_ >= 0) ::close(fd_);
}

bool EventsFileAnalytics::openFile() {
    std::string why;
    std::error_code ec;
    // On an error file_size returns the largest value, which passes the size test; `!ec` keeps a
    // missing file from being rotated.
    if (std::filesystem::file_size(file_, ec) >= kRotateBytes && !ec) {
        std::filesystem::path older = file_;
        older += ".1";
        std::filesystem::rename(file_, older, ec);
        if (ec) why = "cannot move it to " + older.string() + ": " + ec.message();
    }
    // Readable as well as writable, because writeLine() reads back the last byte.
    if (why.empty()) fd_ = regular_file::open(file_, O_RDWR | O_APPEND | O_CREAT, why);
    if (fd_ < 0) {
        failed_ = true;
        log::warning("Analytics: cannot write " + file_.string() + " (" + why +
                     "); events go to the log only");
        return false;
    }
    return true;
}

void EventsFileAnalytics::writeLine(const std::string& line) {
    if (failed_) return;
    if (fd_ < 0 && !openFile()) return;
    // One line in one write, so a crash or a kill keeps everything sent before it; a file cut
    // mid-line by a crash gets its newline first.
    std::string text = line + '\n';
    // Starts as a newline so that an empty file, or a failed read, adds no extra one.
    char last = '\n';
    if (const off_t end = ::lseek(fd_, 0, SEEK_END);
        end > 0 && ::pread(fd_, &last, 1, end - 1) == 1 && last != '\n')
        text.insert(text.begin(), '\n');
    // A write may take just part of the text, so the loop goes on from `done`; one interrupted by
    // a signal is repeated.
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t put = ::write(fd_, text.data() + done, text.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            log::warning("Analytics: cannot write " + file_.string() + " (" + std::strerror(errno) +
                         "); events go to the log only");
            failed_ = true;
            return;
        }
        done += static_cast<std::size_t>(put);
    }
}

}  // namespace qb
