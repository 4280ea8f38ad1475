/*
 * Opens libnotify at run time and gives out a table of its functions, with the GLib calls that
 * free objects and errors. load() resolves the symbols without starting the library; calling init
 * is left to the user of the table. The outcome is kept in a static, so a failed load gives null
 * and the same error text on later calls too.
 */
#include "libnotify_library.h"

#include <dlfcn.h>

namespace qb {

namespace {
constexpr const char* kLibnotify = "libnotify.so.4";

struct Loaded {
    LibnotifyLibrary library;
    std::string error;  // empty once loaded
};

// GLib's functions come from libnotify's own dependencies, which dlsym searches too.
template <class Function>
void find(void* handle, const char* name, Function& into, std::string& error) {
    into = reinterpret_cast<Function>(dlsym(handle, name));
    // Lookups go on after a miss, but the first missing name is the one reported.
    if (!into && error.empty()) error = std::string(kLibnotify) + " has no " + name;
}

Loaded load() {
    Loaded loaded;
    void* handle = dlopen(kLibnotify, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        loaded.error = std::string("cannot load ") + kLibnotify + ": " + (why ? why : "?");
        return loaded;
    }
    LibnotifyLibrary& l = loaded.library;
    std::string& e = loaded.error;
    find(handle, "notify_init", l.init, e);
    find(handle, "notify_uninit", l.uninit, e);
    find(handle, "notify_notification_new", l.notificationNew, e);
    find(handle, "notify_notification_show", l.notificationShow, e);
    find(handle, "notify_notification_close", l.notificationClose, e);
    find(handle, "g_object_unref", l.objectUnref, e);
    find(handle, "g_error_free", l.errorFree, e);
    return loaded;
}
}  // namespace

const LibnotifyLibrary* libnotifyLibrary(std::string& error) {
    static const Loaded loaded = load();  // the library stays loaded for the run
    error = loaded.error;
    // A table with a gap is withheld, so callers need not test single pointers.
    return loaded.error.empty() ? &loaded.library : nullptr;
}

}  // namespace qb
