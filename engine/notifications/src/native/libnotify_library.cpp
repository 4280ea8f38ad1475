/*
 * Resolves the libnotify and GLib functions by name at run time and hands them out as a table of
 * function pointers. The first request does the loading, and its outcome, table or error text, is
 * kept and repeated to later callers.
 */
#include "libnotify_library.h"

#include "engine/core/shared_library.h"

namespace qb {

namespace {
struct Loaded {
    LibnotifyLibrary library;
    std::string error;  // empty once loaded
};

Loaded load() {
    Loaded loaded;
    SharedLibrary libnotify("libnotify.so.4");
    LibnotifyLibrary& l = loaded.library;
    libnotify.find("notify_init", l.init);
    libnotify.find("notify_uninit", l.uninit);
    libnotify.find("notify_notification_new", l.notificationNew);
    libnotify.find("notify_notification_show", l.notificationShow);
    libnotify.find("notify_notification_close", l.notificationClose);
    // GLib's come from libnotify's own dependencies.
    libnotify.find("g_object_unref", l.objectUnref);
    libnotify.find("g_error_free", l.errorFree);
    loaded.error = libnotify.error();
    return loaded;
}
}  // namespace

const LibnotifyLibrary* libnotifyLibrary(std::string& error) {
    // A local static is initialised once, so a failed load is not tried again.
    static const Loaded loaded = load();
    error = loaded.error;
    return loaded.error.empty() ? &loaded.library : nullptr;
}

}  // namespace qb
