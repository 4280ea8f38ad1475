#pragma once
// Opens the game's window: on the desktop through the platform module beside the game's
// executable (engine/platform/window_module_entry.h; SDL, GL and their libraries load only
// here), in the browser from the platform linked into the game.

#include <memory>
#include <string>

#include "engine/platform/platform.h"

namespace qb::app {

// Null, with one line in `error`, when the module cannot be loaded or no window can be had.
std::unique_ptr<platform::Platform> openWindow(const platform::WindowOptions& options,
                                               std::string& error);

}  // namespace qb::app
