#pragma once
// Where the game keeps its save: --data-dir, else $XDG_DATA_HOME/quibbo, else
// ~/.local/share/quibbo. Made when missing; a folder that cannot hold the save stops the game
// before it starts.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/prefs/prefs.h"

namespace qb::app {

std::filesystem::path resolveDataDir(const std::optional<std::string>& fromCommandLine);
// Makes the folder when missing and proves a file can be written in it. The reason, in one
// line, when it cannot hold the save; empty when it can.
std::string prepareDataDir(const std::filesystem::path& dir);
// The store, opened for writing in `dir` at start: the reason, in one line, when the folder
// cannot hold the save after all (a full disk, a save file that cannot be written); empty when
// it can. A lock another program holds is not one: later saves wait it out.
std::string checkStoreAtStart(const Prefs& store, const std::filesystem::path& dir);

// Where the game keeps what it can make again (made sounds): $XDG_CACHE_HOME/quibbo, else
// ~/.cache/quibbo; nothing without either.
std::optional<std::filesystem::path> resolveCacheDir();

}  // namespace qb::app
