#include "data_dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qb::app {

namespace {
constexpr const char* kLockName = "quibbo.lock";

// The holder's process number, which it writes after taking the lock: for the message only.
std::string holderOf(int fd) {
    char text[16] = {};
    const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
    return got > 0 ? " (process " + std::string(text, static_cast<std::size_t>(got)) + ")" : "";
}
}  // namespace

DataDirLock DataDirLock::take(const std::filesystem::path& dir, std::string& error) {
    const std::filesystem::path file = dir / kLockName;
    // Non-blocking and checked: a FIFO or another special file standing there must not hang us.
    const int fd =
        ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0644);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "cannot use the data folder '" + dir.string() + "': cannot open its lock " +
                file.string() + ": " + (fd < 0 ? std::strerror(errno) : "not a regular file");
        if (fd >= 0) ::close(fd);
        return DataDirLock(-1);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = errno == EWOULDBLOCK
                    ? "the data folder '" + dir.string() +
                          "' is in use by another copy of the game" + holderOf(fd)
                    : "cannot lock the data folder '" + dir.string() + "': " + std::strerror(errno);
        ::close(fd);
        return DataDirLock(-1);
    }
    const std::string pid = std::to_string(::getpid());
    // Should this fail, only a second start's message would miss the number.
    [[maybe_unused]] const bool named =
        ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) >= 0;
    return DataDirLock(fd);
}

DataDirLock::~DataDirLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace qb::app
