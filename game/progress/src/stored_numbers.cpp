/*
 * Reads whole numbers from the prefs store and forces them into a range, so callers never receive
 * a stored value outside it. The level, star and count readers differ only in key, range and
 * default, and all go through readStoredNumber.
 */
#include "game/progress/stored_numbers.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/progress/saved_state.h"

namespace quibbo {

int readStoredNumber(qb::Prefs& store, const std::string& key, int absent, int low, int high) {
    // The default is returned as given, neither clamped nor written.
    if (!store.hasKey(key)) return absent;
    const int stored = store.getInt(key);
    const int kept = std::clamp(stored, low, high);
    if (kept != stored) {
        qb::log::warning("Stored \"" + key + "\" " + std::to_string(stored) + " is outside " +
                         std::to_string(low) + " to " + std::to_string(high) + "; using " +
                         std::to_string(kept));
        // Writing the clamped value back means the same warning does not repeat at the next read.
        store.setInt(key, kept);
    }
    return kept;
}

int readCurrentLevel(qb::Prefs& store, int absent) {
    return readStoredNumber(store, keys::kCurrentLevelNumber, absent, 1, kLastLevel);
}

int readLevelStars(qb::Prefs& store, int level) {
    return readStoredNumber(store, keys::levelCollectedStars(level), 0, 0, kMostStars);
}

int readStoredCount(qb::Prefs& store, const std::string& key, int absent, int high) {
    return readStoredNumber(store, key, absent, 0, high);
}

int saturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // Two ints overflow only when both have the same sign, so b alone tells the direction.
    return b > 0 ? INT_MAX : INT_MIN;
}

int addToStoredCount(qb::Prefs& store, const std::string& key, int amount) {
    const int sum = saturatingAdd(readStoredCount(store, key), amount);
    store.setInt(key, sum);
    return sum;
}

}  // namespace quibbo
