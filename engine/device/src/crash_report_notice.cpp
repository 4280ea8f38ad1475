// The next start's one line about reports written since the last one: the same on every
// platform, wherever the reports come from.
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/device/crash_reports.h"

namespace qb {

namespace {
constexpr const char* kMarker = ".announced";
}  // namespace

int announceCrashReports(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return 0;
    const std::filesystem::path marker = folder / kMarker;
    const auto announcedUpTo = std::filesystem::exists(marker, ec)
                                   ? std::filesystem::last_write_time(marker, ec)
                                   : std::filesystem::file_time_type::min();
    int fresh = 0;
    std::filesystem::path newest;
    std::filesystem::file_time_type newestTime = std::filesystem::file_time_type::min();
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("crash-") || entry.path().extension() != ".txt") continue;
        const auto written = entry.last_write_time(ec);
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
    std::ofstream(marker, std::ios::trunc)
        << "Crash reports up to this file's time were announced.\n";
    std::filesystem::last_write_time(marker, newestTime, ec);
    return fresh;
}

}  // namespace qb
