#pragma once
// What a run that ends without reaching its save says: the keys the file does not hold and
// why, on one line, so the player knows what was not kept. The run then exits 3.

#include <string>

#include "engine/prefs/prefs.h"

namespace qb::app {

inline constexpr int kUnsavedExitStatus = 3;

// "your progress was not saved (the disk is full): Coins, Score"; empty when all is saved.
std::string unsavedProgressLine(const Prefs& store);

}  // namespace qb::app
