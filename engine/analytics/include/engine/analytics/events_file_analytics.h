#pragma once
// The shipped analytics backend: every event is one JSON line appended to a file (in the data
// directory, so a player can read what the game reports), for example
//   {"time":"2026-12-24T15:10:03Z","event":"progression","status":"Complete","progression":"1
//   FirstStart"}
// and each start of reporting writes {"time":...,"event":"session_start"}. Every event starts a
// line of its own, also after a file a crash cut mid-line. Past kRotateBytes the file is moved
// to "<name>.1" (replacing the one before) and started afresh, so the two stay bounded. A file
// that cannot be written is one warning; the events then stay in the log only.

#include <cstdint>
#include <filesystem>

#include "engine/analytics/analytics.h"

namespace qb {

class EventsFileAnalytics : public AnalyticsBackend {
  public:
    explicit EventsFileAnalytics(std::filesystem::path file) : file_(std::move(file)) {}
    ~EventsFileAnalytics() override;
    EventsFileAnalytics(const EventsFileAnalytics&) = delete;
    EventsFileAnalytics& operator=(const EventsFileAnalytics&) = delete;
    void started() override;
    void send(const ProgressionEvent& event) override;

    static constexpr std::uintmax_t kRotateBytes = 1 << 20;

    const std::filesystem::path& file() const { return file_; }

  private:
    void writeLine(const std::string& line);
    bool openFile();  // rotated when full, ended with a newline

    std::filesystem::path file_;
    int fd_ = -1;  // opened at the first event
    bool failed_ = false;
};

}  // namespace qb
