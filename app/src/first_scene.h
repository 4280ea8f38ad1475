#pragma once
// Where a run starts: the game's first scene, a named scene (--scene), a level (--level),
// which goes through the same loading path as the level buttons, or a level of a designer's
// level file (--level-file FILE [--level N], level_file_play.h).

#include <optional>
#include <string>

#include "engine/core/engine.h"

namespace qb::app {

// Returns an error text (an unknown scene name), empty when the start is under way.
std::string startFirstScene(Engine& engine, const std::optional<std::string>& scene,
                            const std::optional<int>& level,
                            const std::optional<std::string>& levelFile = std::nullopt);

}  // namespace qb::app
