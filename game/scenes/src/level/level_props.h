#pragma once
// The kitchen props of one level object, from its layout: kettles, alternating mixers, doors
// and their buttons (toggles, springs and the one that lowers the cake off its stand), burner
// flames, jam, the plate, toasters, patrolling ants, knives, teapots, water and balls, each with
// its component, its animation and its effects, wired as the layout says.

#include <cstddef>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/content/level_layout.h"
#include "game/level/animator_run_manager.h"
#include "game/level/timed_phase.h"

namespace quibbo {

// By a button's cell: the coloured rings that link it and what it drives (its own first).
using ButtonRings = std::map<GridCell, std::vector<qb::Ref<qb::GameObject>>>;

struct BuiltProps {
    ButtonRings rings;
    // By the index of a timed prop in the layout's props: how to read its phase.
    std::map<std::size_t, std::function<TimedPhase()>> phases;
    // By the index of a knife or a teapot: what keeps its beat.
    std::map<std::size_t, qb::Ref<AnimatorRunManager>> strikers;
};

// `cake` is the level's cake object (a cover goes over it when a button uncovers it, a stand
// lifts it when a button lowers it); `spatulas`, when the level has some, their holder, which a
// button that lowers the cake halts while it is held.
BuiltProps addProps(qb::Transform& level, const LevelLayout& layout, qb::GameObject& cake,
                    qb::GameObject* spatulas);

}  // namespace quibbo
