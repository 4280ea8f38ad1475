// Due notifications in the browser, through its Notification API. Permission is asked at the
// first notification; a player who refuses it, or a browser without the API (node), gets the
// log line instead, said once.
#include <emscripten/emscripten.h>

#include "engine/core/log.h"
#include "engine/notifications/notifications.h"

namespace qb {

namespace {
class BrowserPresenter : public NotificationPresenter {
  public:
    void show(const ScheduledNotification& notification) override {
        const std::string& title = notification.notification.title;
        const std::string& text = notification.notification.text;
        // 1 shown, 0 not allowed (yet), -1 no API.
        const int shown = EM_ASM_INT(
            {
                if (typeof Notification == 'undefined') return -1;
                if (Notification.permission == 'default') Notification.requestPermission();
                if (Notification.permission != 'granted') return 0;
                var tag = 'quibbo-' + $0;
                new Notification(UTF8ToString($1), {body : UTF8ToString($2), tag : tag});
                return 1;
            },
            notification.id, title.c_str(), text.c_str());
        if (shown == 1) return;
        if (!saidWhy_)
            log::info(std::string("Notifications: the browser's notifications ") +
                      (shown < 0 ? "are missing" : "are not allowed") +
                      "; reminders are shown in the log");
        saidWhy_ = true;
        fallback_.show(notification);
    }

    void withdraw(int) override {}  // the browser closes its own when clicked or replaced

  private:
    bool saidWhy_ = false;
    LogPresenter fallback_;
};
}  // namespace

// The page's own name stands above every notification the browser shows.
std::unique_ptr<NotificationPresenter> makeSystemPresenter(const std::string&) {
    return std::make_unique<BrowserPresenter>();
}

}  // namespace qb
