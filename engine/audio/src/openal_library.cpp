/*
 * Resolves the OpenAL functions at run time with dlopen and dlsym, and keeps the outcome, a table
 * or an error text, in one static that later calls reuse, so a failed load is not tried again.
 */
#include "openal_library.h"

#include <dlfcn.h>

namespace qb {

namespace {
constexpr const char* kOpenAl = "libopenal.so.1";

struct Loaded {
    OpenAlLibrary library;
    std::string error;  // empty once loaded
};

template <class Function>
void find(void* handle, const char* name, Function& into, std::string& error) {
    into = reinterpret_cast<Function>(dlsym(handle, name));
    // Only the first missing name is reported; that text alone makes openAlLibrary return null,
    // even if the other pointers were found.
    if (!into && error.empty()) error = std::string(kOpenAl) + " has no " + name;
}

Loaded load() {
    Loaded loaded;
    void* handle = dlopen(kOpenAl, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        loaded.error = std::string("cannot load ") + kOpenAl + ": " + (why ? why : "?");
        return loaded;
    }
#define QB_OPENAL_FIND(name) find(handle, #name, loaded.library.name, loaded.error);
    QB_OPENAL_FUNCTIONS(QB_OPENAL_FIND)
#undef QB_OPENAL_FIND
    return loaded;
}
}  // namespace

const OpenAlLibrary* openAlLibrary(std::string& error) {
    static const Loaded loaded = load();  // the library stays loaded for the run
    error = loaded.error;
    return loaded.error.empty() ? &loaded.library : nullptr;
}

}  // namespace qb
