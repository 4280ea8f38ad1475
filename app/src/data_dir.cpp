#include "data_dir.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/log.h"

namespace qb::app {

std::filesystem::path resolveDataDir(const std::optional<std::string>& fromCommandLine) {
    if (fromCommandLine) return *fromCommandLine;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "quibbo";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "quibbo";
    return std::filesystem::current_path() / "quibbo-data";
}

bool ensureDataDir(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        log::error("Cannot make the data folder " + dir.string() + ": " + ec.message());
        return false;
    }
    return true;
}

}  // namespace qb::app
