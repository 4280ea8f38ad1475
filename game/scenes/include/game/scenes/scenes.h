#pragma once
// Every scene of the game, registered with the engine by name.

#include <filesystem>

#include "engine/core/engine.h"

namespace quibbo {

inline constexpr const char* kFirstScene = "Splash";

// The level scenes read their files from `contentDir` (empty: the content data folder, see
// game/content/level_file_loader.h).
void registerScenes(qb::Engine& engine, const std::filesystem::path& contentDir = {});

}  // namespace quibbo
