/*
 * Builds the per-level star key: level 7 gives "Level7CollectedStars".
 */
#include "game/progress/saved_state.h"

namespace quibbo::keys {

std::string levelCollectedStars(int level) {
    return "Level" + std::to_string(level) + "CollectedStars";
}

}  // namespace quibbo::keys
