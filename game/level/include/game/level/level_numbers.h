#pragma once
// What a 1-based level number means: the scene that holds it, its object inside that scene
// and the points each star earns. Pure functions, defined for every integer.

#include <string>

namespace quibbo {

// "Levels1-10" for n <= 10 (0 and negatives included), "Levels11-20", "Levels21-30",
// "Levels31-40", and "Levels41-50" for every n >= 41.
std::string levelSceneName(int levelNumber);

// The level object of its scene, 1 to 10: n mod 10, with 10 for a remainder of 0. Negative
// numbers give 0 or less, which no scene holds.
int levelInScene(int levelNumber);

// Points per star of a win: 3 up to level 10, 7 for 11-20, 10 for 21-30, 15 from 31 on.
int pointsPerStar(int levelNumber);

}  // namespace quibbo
