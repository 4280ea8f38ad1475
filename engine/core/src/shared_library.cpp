/*
 * Loads a shared library when constructed and looks up its symbols by name. After a failed load
 * every lookup gives null, and error_ keeps the first failure, be it the load or a symbol.
 */
#include "engine/core/shared_library.h"

#include <dlfcn.h>

#include <utility>

namespace qb {

SharedLibrary::SharedLibrary(std::string file) : file_(std::move(file)) {
    handle_ = dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        error_ = "cannot load " + file_ + ": " + (why ? why : "?");
    }
}

void* SharedLibrary::symbol(const char* name) {
    if (!handle_) return nullptr;
    // dlsym also searches the library's own dependencies (libnotify's GLib functions).
    void* found = dlsym(handle_, name);
    if (!found && error_.empty()) error_ = file_ + " has no " + name;
    return found;
}

}  // namespace qb
