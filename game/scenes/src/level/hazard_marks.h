#pragma once
// Hazard marks: dark diagonal stripes on the table cells a prop makes dangerous (burners, the
// steam before a kettle or a teapot, the cell under a whisk or a cleaver, an ant's road, the
// water), so that a player who cannot tell the red of a hazard still sees where it strikes. A
// timed one's mark darkens one beat before it acts (HazardCue).

#include <cstddef>
#include <map>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/content/level_layout.h"
#include "game/level/animator_run_manager.h"

namespace quibbo {

// `strikers`: the beat of each knife and teapot, by its index in the layout's props.
void addHazardMarks(qb::Transform& level, const LevelLayout& layout,
                    const std::map<std::size_t, qb::Ref<AnimatorRunManager>>& strikers);

}  // namespace quibbo
