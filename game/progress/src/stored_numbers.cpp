/*
 * Reads the stored level and star counts through one helper that forces them into range and
 * repairs the store when it had to.
 */
#include "game/progress/stored_numbers.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/progress/saved_state.h"

namespace quibbo {

namespace {
// `absent` is returned as given, without clamping, so a caller may pass a value outside the range
// to tell a missing key apart: readCurrentLevel(store, 0) gives 0 although levels start at 1.
int readInRange(qb::Prefs& store, const std::string& key, int absent, int low, int high) {
    if (!store.hasKey(key)) return absent;
    const int stored = store.getInt(key);
    // A stored level of 73 becomes 50, and -2 becomes 1.
    const int kept = std::clamp(stored, low, high);
    if (kept != stored) {
        qb::log::warning("Stored \"" + key + "\" " + std::to_string(stored) + " is outside " +
                         std::to_string(low) + " to " + std::to_string(high) + "; using " +
                         std::to_string(kept));
        store.setInt(key, kept);
    }
    return kept;
}
}  // namespace

int readCurrentLevel(qb::Prefs& store, int absent) {
    return readInRange(store, keys::kCurrentLevelNumber, absent, 1, kLastLevel);
}

int readLevelStars(qb::Prefs& store, int level) {
    return readInRange(store, keys::levelCollectedStars(level), 0, 0, kMostStars);
}

}  // namespace quibbo
