/*
 * Opens the window through a shared library next to the executable: moduleFile() gives the path,
 * and openWindow() loads the library, finds its entry function by name and calls it. A failed load
 * or lookup returns null with the reason in `error`; the entry function gets the same string for
 * its own failures.
 */
#include "window_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "engine/platform/window_module.h"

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
    const std::filesystem::path file = moduleFile();
    // Kept loaded for the rest of the run: the window's code lives in it.
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        // Read once and kept, because dlerror() clears its message when called and may return
        // null.
        const char* why = dlerror();
        error = "cannot load the window module '" + file.string() + "': " + (why ? why : "?");
        return nullptr;
    }
    auto open =
        reinterpret_cast<platform::OpenWindowFunction>(dlsym(module, platform::kOpenWindowSymbol));
    if (!open) {
        error = "the window module '" + file.string() + "' has no " + platform::kOpenWindowSymbol;
        return nullptr;
    }
    return std::unique_ptr<platform::Platform>(open(options, error));
}

}  // namespace qb::app
