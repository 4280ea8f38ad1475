#pragma once
// The log of the last few runs, in the data folder beside stderr: logs/quibbo-<UTC start time>-
// <pid>.log, one file per run, the newest kKeptRuns kept. Every line the log sees but debug
// ones, each with its local date and time:
//   2027-01-04 07:21:48.123 [warning] Audio: no sound device could be opened; ...
// Written line by line, so a crash or a kill loses nothing already said. A folder that cannot
// hold it is one warning, and the run goes on with stderr alone.

#include <cstdio>
#include <filesystem>
#include <memory>

namespace qb::app {

class LogFile {
  public:
    static constexpr int kKeptRuns = 5;
    static constexpr const char* kFolder = "logs";

    // Starts this run's file (and removes the oldest beyond kKeptRuns); null when it cannot.
    static std::unique_ptr<LogFile> start(const std::filesystem::path& dataDir);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    LogFile(std::filesystem::path path, std::FILE* file);

    std::filesystem::path path_;
    std::FILE* file_;
    int sink_ = 0;
};

}  // namespace qb::app
