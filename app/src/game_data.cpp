/*
 * Looks for the game's data in two folders set by where the executable is, and returns the first
 * that has a levels/ folder inside.
 */
#include "game_data.h"

#include <system_error>

namespace qb::app {

std::filesystem::path executableFolder() {
#ifdef __EMSCRIPTEN__
    // The page's files are packed as if installed: /bin/quibbo beside /share/quibbo.
    return "/bin";
#else
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path();
#endif
}

GameData findGameData() {
    const std::filesystem::path bin = executableFolder();
    // From /opt/q/bin the first is /opt/q/share/quibbo; from build/ the second is
    // build/share/quibbo. The installed layout wins when both exist.
    const std::filesystem::path candidates[] = {
        bin.parent_path() / "share" / "quibbo",
        bin / "share" / "quibbo",
    };
    for (const auto& folder : candidates) {
        std::error_code ec;
        if (std::filesystem::is_directory(folder / "levels", ec)) return {folder, {}};
    }
    return {{},
            "cannot find the game's data (levels/) in " + candidates[0].string() + " or " +
                candidates[1].string()};
}

}  // namespace qb::app
