/*
 * Puts a store's unsaved keys and the reason they were not saved into one line.
 */
#include "unsaved_progress.h"

namespace qb::app {

std::string unsavedProgressLine(const Prefs& store) {
    const std::vector<std::string> keys = store.unsavedKeys();
    if (keys.empty()) return {};
    std::string line =
        "your progress was not saved (" + std::string(saveTroubleText(store.trouble())) + "): ";
    // Only the first key, at index 0, goes without a comma.
    for (std::size_t i = 0; i < keys.size(); ++i) line += (i ? ", " : "") + keys[i];
    return line;
}

}  // namespace qb::app
