#include "engine/core/shared_library.h"

#include <dlfcn.h>

namespace qb {

SharedLibrary::SharedLibrary(const char* file) : file_(file) {
    handle_ = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        error_ = std::string("cannot load ") + file + ": " + (why ? why : "?");
    }
}

void* SharedLibrary::symbol(const char* name) {
    if (!handle_) return nullptr;
    // dlsym also searches the library's own dependencies (libnotify's GLib functions).
    void* found = dlsym(handle_, name);
    if (!found && error_.empty()) error_ = std::string(file_) + " has no " + name;
    return found;
}

}  // namespace qb
