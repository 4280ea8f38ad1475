#pragma once
// One game per data folder: two copies on one save would each write over the other's progress
// and pay the same daily reward twice. The lock is an flock on "quibbo.lock" in the folder,
// held for the whole run; the system releases it when the process ends however it ends, so a
// killed game never locks the player out.

#include <filesystem>
#include <string>

namespace qb::app {

class DataDirLock {
  public:
    // Takes the folder's lock. On failure `error` says why in one line ("... is in use by
    // another copy of the game (process 1234)").
    static DataDirLock take(const std::filesystem::path& dir, std::string& error);
    ~DataDirLock();
    DataDirLock(DataDirLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;
    DataDirLock& operator=(DataDirLock&&) = delete;

    bool held() const { return fd_ >= 0; }

  private:
    explicit DataDirLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace qb::app
