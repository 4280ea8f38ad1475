#include "data_dir.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace qb::app {

std::filesystem::path resolveDataDir(const std::optional<std::string>& fromCommandLine) {
    if (fromCommandLine) return *fromCommandLine;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "quibbo";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "quibbo";
    return std::filesystem::current_path() / "quibbo-data";
}

std::optional<std::filesystem::path> resolveCacheDir() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "quibbo";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / "quibbo";
    return std::nullopt;
}

std::string prepareDataDir(const std::filesystem::path& dir) {
    const std::string cannot = "cannot use the data folder '" + dir.string() + "': ";
    if (dir.empty()) return cannot + "it has no name";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return cannot + ec.message();
    if (!std::filesystem::is_directory(dir, ec)) return cannot + "it is not a folder";
    // Only a file actually made there proves the save can be written.
    std::string probe = (dir / ".quibbo-write-test-XXXXXX").string();
    const int fd = mkstemp(probe.data());
    if (fd < 0) return cannot + "cannot write in it: " + std::strerror(errno);
    close(fd);
    std::filesystem::remove(probe, ec);
    return {};
}

}  // namespace qb::app
