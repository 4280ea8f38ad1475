/*
 * Opens and reads files while refusing anything that is not a regular file, such as a folder,
 * device or FIFO. read() goes through open(), then takes the contents in pieces up to a size
 * limit. On failure both put a reason in why; on success they leave it alone.
 */
#include "engine/core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qb::regular_file {

int open(const std::filesystem::path& file, int flags, std::string& why) {
    // Non-blocking only to open: a FIFO without a partner would otherwise wait for one.
    const int fd = ::open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        why = std::strerror(errno);
        return -1;
    }
    struct stat info {};
    // Asked of the open descriptor, not the path, so the answer is about the very file that will
    // be used.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        why = "it is not a regular file";
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::optional<std::string> read(const std::filesystem::path& file, std::size_t maxBytes,
                                std::string& why) {
    const int fd = open(file, O_RDONLY, why);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<std::string> text;
    if (::fstat(fd, &info) != 0) {
        why = std::strerror(errno);
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        why = "it is larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        // Set before reading, so an empty file gives an empty string and not a failure.
        text.emplace();
        char buffer[65536];
        ssize_t got;
        // One byte past the limit tells a file that grew while it was read.
        while (text->size() <= maxBytes && (got = ::read(fd, buffer, sizeof buffer)) != 0) {
            if (got < 0) {
                // A signal interrupted the call before any data came; just try again.
                if (errno == EINTR) continue;
                why = std::strerror(errno);
                text.reset();
                break;
            }
            text->append(buffer, static_cast<std::size_t>(got));
        }
        if (text && text->size() > maxBytes) {
            why = "it is larger than " + std::to_string(maxBytes) + " bytes";
            text.reset();
        }
    }
    ::close(fd);
    return text;
}

}  // namespace qb::regular_file
