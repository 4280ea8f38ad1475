#pragma once
// Reading stored numbers within their range, and adding to counts without wrapping. A stored
// value outside its range (a damaged or hand-edited save) is logged as one warning, brought to
// the nearest end and written back, so the next read is clean. An absent key gives the
// reader's default and writes nothing.

#include <climits>
#include <string>

#include "engine/prefs/prefs.h"

namespace quibbo {

inline constexpr int kLastLevel = 50;
inline constexpr int kMostStars = 3;

// "Current_Level_Number", 1 to kLastLevel; `absent` when the key is missing.
int readCurrentLevel(qb::Prefs& store, int absent);
// "Level" + n + "CollectedStars", 0 to kMostStars; 0 when missing.
int readLevelStars(qb::Prefs& store, int level);

// Any stored number, `low` to `high`; `absent` when missing.
int readStoredNumber(qb::Prefs& store, const std::string& key, int absent, int low, int high);
// A count (coins, score, losses, wins, an ad's uses), 0 to `high`; `absent` when missing.
int readStoredCount(qb::Prefs& store, const std::string& key, int absent = 0, int high = INT_MAX);

// a + b held at the ends of int instead of wrapping: every counter the game adds to.
int saturatingAdd(int a, int b);
// Adds `amount` to a stored count (read within its range), writes and returns the sum.
int addToStoredCount(qb::Prefs& store, const std::string& key, int amount);

}  // namespace quibbo
