#pragma once
// Where the game keeps its save: --data-dir, else $XDG_DATA_HOME/quibbo, else
// ~/.local/share/quibbo. Made when missing; a folder that cannot be made is logged, and the
// store then runs in memory until it can write.

#include <filesystem>
#include <optional>
#include <string>

namespace qb::app {

std::filesystem::path resolveDataDir(const std::optional<std::string>& fromCommandLine);
bool ensureDataDir(const std::filesystem::path& dir);

}  // namespace qb::app
