#include "open_window.h"

#include <filesystem>
#include <system_error>

#include "engine/core/shared_library.h"
#include "engine/platform/window_module_entry.h"

namespace qb::app {

namespace {
std::filesystem::path moduleFile() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::path() : self.parent_path()) / platform::kWindowModuleFile;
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
