// The next start's one line about reports written since the last one: the same on every
// platform, wherever the reports come from.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/regular_file.h"
#include "engine/device/crash_reports.h"

namespace qb {

namespace {
constexpr const char* kMarker = ".announced";
}  // namespace

// Works by file times: a report is new when it was last written after the time stamped on the
// marker, and that stamp moves forward once the news is logged. A folder that is missing gives 0
// and no log line.
int announceCrashReports(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return 0;
    const std::filesystem::path marker = folder / kMarker;
    // Without a marker the limit is the earliest possible time, so every report already there
    // counts as new.
    const auto announcedUpTo = std::filesystem::exists(marker, ec)
                                   ? std::filesystem::last_write_time(marker, ec)
                                   : std::filesystem::file_time_type::min();
    int fresh = 0;
    std::filesystem::path newest;
    std::filesystem::file_time_type newestTime = std::filesystem::file_time_type::min();
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // Reports still named ".partial" by the crash handler fail the extension test.
        if (!name.starts_with("crash-") || entry.path().extension() != ".txt") continue;
        const auto written = entry.last_write_time(ec);
        // Equal times count as announced, since the marker carries the newest announced report's
        // own time.
        if (ec || written <= announcedUpTo) continue;
        ++fresh;
        if (written >= newestTime) {
            newestTime = written;
            newest = entry.path();
        }
    }
    if (fresh == 0) return 0;
    log::warning("Crash report from an earlier run: " + newest.string() +
                 (fresh > 1 ? " (" + std::to_string(fresh) + " new reports in that folder)" : ""));
    std::string why;
    if (const int fd = regular_file::open(marker, O_WRONLY | O_CREAT | O_TRUNC, why); fd >= 0) {
        constexpr std::string_view kText = "Crash reports up to this file's time were announced.\n";
        [[maybe_unused]] const ssize_t written = ::write(fd, kText.data(), kText.size());
        ::close(fd);
        // Writing the marker stamped it with the present; put back the newest report's time, so
        // one written after the scan still counts. With the newest at 10:00, a report from 10:01
        // is announced next time.
        std::filesystem::last_write_time(marker, newestTime, ec);
    } else {
        log::warning("Crash reports: cannot write " + marker.string() + " (" + why +
                     "); the report may be announced again");
    }
    return fresh;
}

}  // namespace qb
