/*
 * Finds out whether a folder can be written by trying: it creates the folder if needed, then makes
 * and removes a temporary file. An empty result means success, other text is the reason.
 */
#include "engine/core/writable_folder.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace qb {

std::string whyFolderCannotBeWritten(const std::filesystem::path& folder) {
    if (folder.empty()) return "it has no name";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return ec.message();
    if (!std::filesystem::is_directory(folder, ec)) return "it is not a folder";
    // mkstemp writes the real name over the X's, and remove needs that name.
    std::string probe = (folder / ".quibbo-write-test-XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return std::string("cannot write in it: ") + std::strerror(errno);
    ::close(fd);
    std::filesystem::remove(probe, ec);
    return {};
}

}  // namespace qb
