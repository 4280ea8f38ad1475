/*
 * Keeps one log file per run by attaching a sink to the engine's log. start() makes the folder,
 * opens the file, removes old runs and then builds the LogFile, whose constructor attaches the
 * sink. The file name carries the UTC time and the padded process id, so sorting by name sorts by
 * age, which the removal relies on.
 */
#include "log_file.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "engine/core/log.h"

namespace qb::app {

namespace {
// "2027-01-04 07:21:48.123", local time: what the player's clock said.
std::string localStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    // Appended after the n characters already written; the padding turns 7 milliseconds into
    // ".007".
    std::snprintf(text + n, sizeof text - n, ".%03d", static_cast<int>(millis));
    return text;
}

// "20270104T062148Z": sorts as the runs came.
std::string utcName() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Leaves the newest `keep` run logs (this run's among them).
void removeOldRuns(const std::filesystem::path& folder, int keep) {
    std::error_code ec;
    std::vector<std::filesystem::path> runs;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("quibbo-") && name.ends_with(".log")) runs.push_back(entry.path());
    }
    std::sort(runs.begin(), runs.end());
    // The oldest sort first: with 7 logs and keep at 5, i takes 0 and 1 and two files go. Adding
    // keep to i, rather than taking it from size(), avoids wrapping below zero when there are
    // fewer logs than that.
    for (std::size_t i = 0; i + keep < runs.size(); ++i) std::filesystem::remove(runs[i], ec);
}
}  // namespace

std::unique_ptr<LogFile> LogFile::start(const std::filesystem::path& dataDir) {
    const std::filesystem::path folder = dataDir / kFolder;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    char pid[16];
    std::snprintf(pid, sizeof pid, "%07d", static_cast<int>(getpid()));  // sorts as a number
    const std::filesystem::path path = folder / ("quibbo-" + utcName() + "-" + pid + ".log");
    std::FILE* file = ec ? nullptr : std::fopen(path.c_str(), "w");
    if (!file) {
        log::warning("Cannot keep a log in " + folder.string() + "; the log goes to stderr alone");
        return nullptr;
    }
    // Called once the new file exists, so that it counts as one of those kept.
    removeOldRuns(folder, kKeptRuns);
    return std::unique_ptr<LogFile>(new LogFile(path, file));
}

LogFile::LogFile(std::filesystem::path path, std::FILE* file)
    : path_(std::move(path)), file_(file) {
    sink_ = log::attachSink([file = file_](LogLevel level, const std::string& line) {
        if (level == LogLevel::Debug) return;
        std::fprintf(file, "%s [%s] %s\n", localStamp().c_str(), logLevelName(level), line.c_str());
        std::fflush(file);
    });
}

LogFile::~LogFile() {
    // Detached before the file is closed, or a later log line would be written to a closed file.
    log::detachSink(sink_);
    std::fclose(file_);
}

}  // namespace qb::app
