/*
 * Shows one of the tables when the scene starts, chosen by the stored level.
 */
#include "game/menus/table_script.h"

#include "engine/prefs/prefs_system.h"
#include "game/progress/stored_numbers.h"

namespace quibbo {

void TableScript::start() {
    const int count = static_cast<int>(tables.size());
    // Also keeps the modulo below from dividing by zero.
    if (count == 0) return;
    const int remainder = readCurrentLevel(qb::prefs(), 0) % (3 * count);
    for (int i = 0; i < count; ++i) {
        // With four tables, level 5 leaves remainder 5, and 3 < 5 <= 6 shows table 1. A missing
        // level reads as 0 and shows table 0.
        const bool shown = remainder == 0 ? i == 0 : 3 * i < remainder && remainder <= 3 * i + 3;
        if (tables[i]) tables[i]->setActive(shown);
    }
}

}  // namespace quibbo
