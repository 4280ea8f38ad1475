#pragma once
// The five level scenes ("Levels1-10" … "Levels41-50"): one builder, fed by the scene's level
// file.

#include <filesystem>
#include <string_view>

#include "engine/core/engine.h"
#include "game/content/level_layout.h"

namespace quibbo {

// Registers the five level scenes, each reading its file when it is built, from `dataDir`
// (empty: the content data folder, see game/content/level_file_loader.h).
void registerLevelScenes(qb::Engine& engine, const std::filesystem::path& dataDir = {});

// Builds a level scene from <dataDir>/levels/<sceneName>.level. A file that cannot be read or
// is malformed is one error line in the log (file and line); the scene is then built with
// empty level objects.
void buildLevelScene(qb::Scene& scene, std::string_view sceneName,
                     const std::filesystem::path& dataDir);
// Builds a level scene from levels already read (a designer's file, say).
void buildLevelSceneFrom(qb::Scene& scene, std::string_view sceneName, const LevelFile& file);
// Registers the scene `file` names with these levels, in place of what it had.
void registerLevelScene(qb::Engine& engine, LevelFile file);

}  // namespace quibbo
