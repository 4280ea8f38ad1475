#include "open_window.h"

#include <filesystem>
#include <system_error>

#include "engine/core/shared_library.h"
#include "engine/platform/window_module_entry.h"
#include "game_data.h"

namespace qb::app {

namespace {
// Beside the executable in the build folder; in lib/quibbo/ when installed (bin/ holds only
// programs).
std::filesystem::path moduleFile() {
    const std::filesystem::path bin = executableFolder();
    const std::filesystem::path installed =
        bin.parent_path() / "lib" / "quibbo" / platform::kWindowModuleFile;
    std::error_code ec;
    if (!std::filesystem::exists(bin / platform::kWindowModuleFile, ec) &&
        std::filesystem::exists(installed, ec))
        return installed;
    return bin / platform::kWindowModuleFile;
}
}  // namespace

std::unique_ptr<platform::Platform> openWindow(const platform::WindowOptions& options,
                                               std::string& error) {
    // Stays loaded for the rest of the run: the window's code lives in it.
    SharedLibrary module(moduleFile().string());
    platform::OpenWindowFunction open = nullptr;
    module.find(platform::kOpenWindowSymbol, open);
    if (!open) {
        error = module.error();
        return nullptr;
    }
    return std::unique_ptr<platform::Platform>(open(options, error));
}

}  // namespace qb::app
