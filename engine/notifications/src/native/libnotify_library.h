#pragma once
// libnotify, loaded when the first notification is shown on the desktop rather than at
// start-up: with GLib, GIO and gdk-pixbuf it brings a dozen libraries most runs never use.

#include <libnotify/notify.h>

#include <string>

namespace qb {

struct LibnotifyLibrary {
    decltype(&notify_init) init = nullptr;
    decltype(&notify_uninit) uninit = nullptr;
    decltype(&notify_notification_new) notificationNew = nullptr;
    decltype(&notify_notification_show) notificationShow = nullptr;
    decltype(&notify_notification_close) notificationClose = nullptr;
    decltype(&g_object_unref) objectUnref = nullptr;
    decltype(&g_error_free) errorFree = nullptr;
};

// Loaded once; null when libnotify cannot be loaded, and then `error` says why.
const LibnotifyLibrary* libnotifyLibrary(std::string& error);

}  // namespace qb
