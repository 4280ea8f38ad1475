#pragma once
// The kitchen props of one level object, from its layout: kettles, alternating mixers, doors
// and their buttons, burner flames, jam, the plate, toasters and patrolling ants, each with its
// component, its animation and its effects, wired as the layout says.

#include <cstddef>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/content/level_layout.h"
#include "game/level/timed_phase.h"

namespace quibbo {

// By a button's cell: the coloured rings that link it and what it drives (its own first).
using ButtonRings = std::map<GridCell, std::vector<qb::Ref<qb::GameObject>>>;

struct BuiltProps {
    ButtonRings rings;
    // By the index of a timed prop in the layout's props: how to read its phase.
    std::map<std::size_t, std::function<TimedPhase()>> phases;
};

// `cake` is the level's cake object (a cover goes over it when a button uncovers it).
BuiltProps addProps(qb::Transform& level, const LevelLayout& layout, qb::GameObject& cake);

}  // namespace quibbo
