#pragma once
// Where the data folder's files are kept for good, per platform. On the desktop the folder is on
// the disk already: nothing to add (native/saves_storage.cpp). In the browser the page mounts
// the folder from IndexedDB before main, and the game writes it back after every frame that
// changed a file (a save-at-once among them) and when the page is hidden, so a reload or a
// closed tab loses nothing that was saved (web/browser_saves.cpp).

#include <filesystem>

#include "engine/core/engine.h"

namespace qb::app {

void keepSavesStored(Engine& engine, const std::filesystem::path& dataDir);

}  // namespace qb::app
