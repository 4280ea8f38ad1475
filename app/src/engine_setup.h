#pragma once
// Puts together the engine the game runs on: every module's system, in frame order.

#include <filesystem>

#include "engine/core/engine.h"

namespace qb::app {

void installSystems(Engine& engine, const std::filesystem::path& dataDir);

}  // namespace qb::app
