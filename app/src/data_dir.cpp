/*
 * Chooses the data and cache folders and words the start errors about saving. Resolving only
 * builds a path. run() calls prepareDataDir before taking the folder's lock, and checkStoreAtStart
 * once the store is open.
 */
#include "data_dir.h"

#include <cstdlib>

#include "engine/core/writable_folder.h"

namespace qb::app {

std::filesystem::path resolveDataDir(const std::optional<std::string>& fromCommandLine) {
    if (fromCommandLine) return *fromCommandLine;
    // A variable that is set but empty counts as missing, so the search goes on to HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "quibbo";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "quibbo";
    return std::filesystem::current_path() / "quibbo-data";
}

std::optional<std::filesystem::path> resolveCacheDir() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "quibbo";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / "quibbo";
    // Unlike the data folder, there is no fallback to the working directory: run() then keeps no
    // icon or sound cache.
    return std::nullopt;
}

std::string prepareDataDir(const std::filesystem::path& dir) {
    const std::string why = whyFolderCannotBeWritten(dir);
    return why.empty() ? why : "cannot use the data folder '" + dir.string() + "': " + why;
}

std::string checkStoreAtStart(const Prefs& store, const std::filesystem::path& dir) {
    const SaveTrouble trouble = store.trouble();
    if (trouble == SaveTrouble::None || trouble == SaveTrouble::Locked) return {};
    return "cannot use the data folder '" + dir.string() + "': the save cannot be written there (" +
           saveTroubleText(trouble) + ")";
}

}  // namespace qb::app
