#pragma once
// The kitchen props of one level object, from its layout: kettles, alternating mixers, doors
// and their buttons, burner flames, jam, the plate, toasters and patrolling ants, each with its
// component, its animation and its effects, wired as the layout says.

#include <map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/content/level_layout.h"

namespace quibbo {

// By a button's cell: the coloured rings that link it and what it drives (its own first).
using ButtonRings = std::map<GridCell, std::vector<qb::Ref<qb::GameObject>>>;

// `cake` is the level's cake object (a cover goes over it when a button uncovers it).
ButtonRings addProps(qb::Transform& level, const LevelLayout& layout, qb::GameObject& cake);

}  // namespace quibbo
