// Due notifications on the desktop, through libnotify. The desktop's service is reached over
// D-Bus; without a session (a server, a test run, a bare X display) the first show fails, says
// so once, and from then on the log carries the notifications. libnotify itself is loaded at
// the first notification shown (libnotify_library.h).

#include <map>

#include "engine/core/log.h"
#include "engine/notifications/notifications.h"
#include "libnotify_library.h"

namespace qb {

namespace {
class DesktopPresenter : public NotificationPresenter {
  public:
    explicit DesktopPresenter(std::string appName) : appName_(std::move(appName)) {}
    ~DesktopPresenter() override {
        for (auto& [id, shown] : shown_) lib_->objectUnref(shown);
        if (started_) lib_->uninit();
    }
    DesktopPresenter(const DesktopPresenter&) = delete;
    DesktopPresenter& operator=(const DesktopPresenter&) = delete;

    void show(const ScheduledNotification& notification) override {
        if (!ready()) {
            fallback_.show(notification);
            return;
        }
        withdraw(notification.id);
        NotifyNotification* shown =
            lib_->notificationNew(notification.notification.title.c_str(),
                                  notification.notification.text.c_str(), nullptr);
        GError* error = nullptr;
        if (!lib_->notificationShow(shown, &error)) {
            giveUp(error ? error->message : "no answer");
            if (error) lib_->errorFree(error);
            lib_->objectUnref(shown);
            fallback_.show(notification);
            return;
        }
        shown_[notification.id] = shown;
    }

    void withdraw(int id) override {
        const auto it = shown_.find(id);
        if (it == shown_.end()) return;
        lib_->notificationClose(it->second, nullptr);
        lib_->objectUnref(it->second);
        shown_.erase(it);
    }

  private:
    bool ready() {
        if (failed_) return false;
        if (!started_) {
            std::string error;
            lib_ = libnotifyLibrary(error);
            if (!lib_) {
                giveUp(error);
                return false;
            }
            started_ = lib_->init(appName_.c_str());
            if (!started_) giveUp("it did not start");
        }
        return started_;
    }

    void giveUp(const std::string& why) {
        failed_ = true;
        log::info("Notifications: the desktop's notification service cannot be reached (" + why +
                  "); reminders are shown in the log");
    }

    std::string appName_;
    const LibnotifyLibrary* lib_ = nullptr;  // set when started
    bool started_ = false;
    bool failed_ = false;
    std::map<int, NotifyNotification*> shown_;
    LogPresenter fallback_;
};
}  // namespace

std::unique_ptr<NotificationPresenter> makeSystemPresenter(const std::string& appName) {
    return std::make_unique<DesktopPresenter>(appName);
}

}  // namespace qb
