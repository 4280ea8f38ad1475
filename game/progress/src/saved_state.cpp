/*
 * Builds per-level prefs keys around the level number: level 12 gives "Level12TipSeen".
 */
#include "game/progress/saved_state.h"

namespace quibbo::keys {

std::string levelCollectedStars(int level) {
    return "Level" + std::to_string(level) + "CollectedStars";
}

std::string levelTipSeen(int level) {
    return "Level" + std::to_string(level) + "TipSeen";
}

}  // namespace quibbo::keys
