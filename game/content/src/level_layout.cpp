/*
 * Answers read-only questions about a level's layout: which cells have a table, which prop holds a
 * cell or symbol, which cells a prop strikes. The level-wide questions scan the props and lean on
 * each prop's own predicates and flags. Table cells and each prop's cells are binary-searched, so
 * they must stay sorted or lookups miss cells. Prop and level lookups return null for no match,
 * otherwise a pointer into the container, valid only while that container is unchanged.
 */
#include "game/content/level_layout.h"

#include <algorithm>

namespace quibbo {

bool LevelLayout::hasTable(GridCell cell) const {
    return std::binary_search(table.begin(), table.end(), cell);
}

GridCell PropLayout::front() const {
    return rolledCell(cell(), facing);
}

bool PropLayout::reachesFront() const {
    return kind == PropKind::Kettle || kind == PropKind::Mixer || kind == PropKind::Toaster ||
           kind == PropKind::Knife || kind == PropKind::Teapot;
}

bool PropLayout::solid() const {
    return reachesFront() || kind == PropKind::Ball;
}

bool PropLayout::timed() const {
    // Differs from reachesFront: a Mover is timed though not solid, and a Toaster reaches its
    // front without being timed.
    return kind == PropKind::Kettle || kind == PropKind::Mixer || kind == PropKind::Mover ||
           kind == PropKind::Knife || kind == PropKind::Teapot;
}

const PropLayout* LevelLayout::prop(char symbol) const {
    for (const PropLayout& p : props)
        if (p.symbol == symbol) return &p;
    return nullptr;
}

const PropLayout* LevelLayout::propAt(GridCell cell) const {
    for (const PropLayout& p : props)
        if (std::binary_search(p.cells.begin(), p.cells.end(), cell)) return &p;
    return nullptr;
}

bool LevelLayout::hasTimedProps() const {
    return std::any_of(props.begin(), props.end(), [](const PropLayout& p) { return p.timed(); });
}

bool LevelLayout::coveredCake() const {
    return std::any_of(props.begin(), props.end(), [](const PropLayout& p) { return p.uncovers; });
}

bool LevelLayout::raisedCake() const {
    return lowerer() != nullptr;
}

const PropLayout* LevelLayout::lowerer() const {
    for (const PropLayout& p : props)
        if (p.lowers) return &p;
    return nullptr;
}

std::vector<GridCell> PropLayout::strikes() const {
    switch (kind) {
        case PropKind::Kettle:
        case PropKind::Mixer:
        case PropKind::Knife:
        case PropKind::Teapot:
            return {front()};
        case PropKind::Mover: {
            std::vector<GridCell> road;
            // Both ends count: from 2 to 4 gives three cells at the prop's own x; from above to
            // gives none.
            for (int z = from; z <= to; ++z) road.push_back({cell().x, z});
            return road;
        }
        case PropKind::Flame:
        case PropKind::Water:
            return cells;
        default:
            return {};
    }
}

const LevelLayout* LevelFile::find(int number) const {
    auto it = std::find_if(levels.begin(), levels.end(),
                           [number](const LevelLayout& level) { return level.number == number; });
    return it == levels.end() ? nullptr : &*it;
}

}  // namespace quibbo
