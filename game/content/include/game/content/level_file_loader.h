#pragma once
// Finding and reading the level files: <data folder>/levels/<scene name>.level.

#include <filesystem>
#include <string_view>

#include "game/content/level_file_parser.h"

namespace quibbo {

// The content data folder: `override` when it is not empty, else the folder this build was
// made with (the source tree's game/content/data).
std::filesystem::path contentDataDir(const std::filesystem::path& override = {});

// The file of a level scene, e.g. ("…/data", "Levels1-10") → "…/data/levels/Levels1-10.level".
std::filesystem::path levelFilePath(const std::filesystem::path& dataDir,
                                    std::string_view sceneName);

// Reads and parses a file. An unreadable file gives "PATH: cannot read the level file: REASON";
// parse errors name the path as given.
LevelFileResult loadLevelFile(const std::filesystem::path& path);

}  // namespace quibbo
