#pragma once
// Where the game keeps its save: --data-dir, else $XDG_DATA_HOME/quibbo, else
// ~/.local/share/quibbo. Made when missing; a folder that cannot hold the save stops the game
// before it starts.

#include <filesystem>
#include <optional>
#include <string>

namespace qb::app {

std::filesystem::path resolveDataDir(const std::optional<std::string>& fromCommandLine);
// Makes the folder when missing and proves a file can be written in it. The reason, in one
// line, when it cannot hold the save; empty when it can.
std::string prepareDataDir(const std::filesystem::path& dir);

// Where the game keeps what it can make again (made sounds): $XDG_CACHE_HOME/quibbo, else
// ~/.cache/quibbo; nothing without either.
std::optional<std::filesystem::path> resolveCacheDir();

}  // namespace qb::app
