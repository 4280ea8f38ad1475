#pragma once
// Reading the stored level and star numbers within their range. A stored value outside it
// (a damaged or hand-edited save) is logged as one warning, brought to the nearest end and
// written back, so the next read is clean. An absent key gives the reader's default and
// writes nothing.

#include "engine/prefs/prefs.h"

namespace quibbo {

inline constexpr int kLastLevel = 50;
inline constexpr int kMostStars = 3;

// "Current_Level_Number", 1 to kLastLevel; `absent` when the key is missing.
int readCurrentLevel(qb::Prefs& store, int absent);
// "Level" + n + "CollectedStars", 0 to kMostStars; 0 when missing.
int readLevelStars(qb::Prefs& store, int level);

}  // namespace quibbo
