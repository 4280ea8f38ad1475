#pragma once
// Where the game's data is: the level files (levels/) and the font (fonts/), found relative to
// the executable, so an installed or moved game needs no source tree:
//   <prefix>/bin/quibbo        reads <prefix>/share/quibbo/   (installed)
//   build/quibbo               reads build/share/quibbo/      (the build folder, staged there)
// This is the one place that knows; a build for another platform (the web's packed files, say)
// answers it differently here.

#include <filesystem>
#include <string>

namespace qb::app {

struct GameData {
    std::filesystem::path folder;  // holds levels/<scene>.level; empty when not found
    std::string error;             // why not, in one line

    std::filesystem::path font() const { return folder / "fonts" / "DejaVuSans-Bold.ttf"; }
};

GameData findGameData();

// The folder the running executable is in; empty when the system does not say.
std::filesystem::path executableFolder();

}  // namespace qb::app
