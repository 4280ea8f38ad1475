#pragma once
// Puts together the engine the game runs on: every module's system, in frame order.

#include <filesystem>

#include "engine/core/engine.h"

namespace qb::app {

// withSound: the sound device when one opens (else silent, said once in the log).
void installSystems(Engine& engine, const std::filesystem::path& dataDir, bool withSound);

}  // namespace qb::app
