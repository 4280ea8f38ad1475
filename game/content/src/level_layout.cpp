#include "game/content/level_layout.h"

#include <algorithm>

namespace quibbo {

bool LevelLayout::hasTable(GridCell cell) const {
    return std::binary_search(table.begin(), table.end(), cell);
}

const LevelLayout* LevelFile::find(int number) const {
    auto it = std::find_if(levels.begin(), levels.end(),
                           [number](const LevelLayout& level) { return level.number == number; });
    return it == levels.end() ? nullptr : &*it;
}

}  // namespace quibbo
