#pragma once
// Hazard marks: dark diagonal stripes on the table cells a prop makes dangerous (burners, the
// steam before a kettle, the cell under a whisk, an ant's road), so that a player who cannot
// tell the red of a hazard still sees where it strikes. A timed one's mark darkens one beat
// before it acts (HazardCue).

#include "engine/core/transform.h"
#include "game/content/level_layout.h"

namespace quibbo {

void addHazardMarks(qb::Transform& level, const LevelLayout& layout);

}  // namespace quibbo
