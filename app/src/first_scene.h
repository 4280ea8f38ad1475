#pragma once
// Where a run starts: the game's first scene, a named scene (--scene), or a level (--level),
// which goes through the same loading path as the level buttons.

#include <optional>
#include <string>

#include "engine/core/engine.h"

namespace qb::app {

// Returns an error text (an unknown scene name), empty when the start is under way.
std::string startFirstScene(Engine& engine, const std::optional<std::string>& scene,
                            const std::optional<int>& level);

}  // namespace qb::app
