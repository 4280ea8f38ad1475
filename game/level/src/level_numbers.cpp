/*
 * Maps a level number to its scene, its place within that scene and its points per star, by plain
 * arithmetic.
 */
#include "game/level/level_numbers.h"

namespace quibbo {

std::string levelSceneName(int levelNumber) {
    if (levelNumber <= 10) return "Levels1-10";
    if (levelNumber <= 20) return "Levels11-20";
    if (levelNumber <= 30) return "Levels21-30";
    if (levelNumber <= 40) return "Levels31-40";
    return "Levels41-50";
}

int levelInScene(int levelNumber) {
    // Level 20 leaves 0 and becomes 10; level 21 leaves 1.
    const int r = levelNumber % 10;
    return r == 0 ? 10 : r;
}

int pointsPerStar(int levelNumber) {
    if (levelNumber <= 10) return 3;
    if (levelNumber <= 20) return 7;
    if (levelNumber <= 30) return 10;
    return 15;
}

}  // namespace quibbo
