/*
 * Plans one repeating reminder to play again, with a title and a text picked at random at each
 * start. The reminder goes out under a fixed identifier, and the status that the service then
 * gives for it decides whether it is updated, cancelled or sent again.
 */
#include "game/services/android_notifications.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/long_lived.h"
#include "engine/core/random.h"
#include "engine/notifications/notifications.h"

namespace quibbo {

namespace {
const qb::NotificationChannel kChannel{AndroidNotifications::kChannelId, "Lets Play",
                                       "Lets Play again", qb::NotificationImportance::Default};

// The list must not be empty; start checks both lists before it builds a reminder. The upper bound
// is exclusive, so a list of three gives index 0, 1 or 2.
const std::string& pick(const std::vector<std::string>& choices) {
    return choices[static_cast<std::size_t>(
        qb::engine().random().rangeExclusive(0, static_cast<int>(choices.size())))];
}
}  // namespace

void AndroidNotifications::awake() {
    if (!qb::claimLongLivedInstance(instance, *this)) return;
}

qb::Notification AndroidNotifications::reminder(qb::LocalTime now) {
    qb::Notification n;
    n.title = pick(titleVariations);
    n.text = pick(textVariations);
    n.smallIcon = "icon_0";
    n.largeIcon = "icon_00";
    // First due a day from now, then again every repeatDays days.
    n.fireTime = now + std::chrono::days{1};
    n.repeatDays = repeatDays;
    n.autoCancel = true;
    n.intentData = "{\"title\": \"Notification 1\", \"data\": \"200\"}";
    return n;
}

void AndroidNotifications::start() {
    if (titleVariations.empty() || textVariations.empty()) {
        qb::log::error("AndroidNotifications: no reminder titles or texts are set; no reminder");
        return;
    }
    qb::NotificationCenter& service = qb::notifications();
    // Android drops a notification whose channel is not registered, so this comes before the first
    // send.
    service.registerChannel(kChannel);
    // Built once, so that a later update or second send carries the same title, text and time as
    // the first.
    const qb::Notification daily = reminder(service.now());
    service.sendWithId(kReminderId, daily, kChannelId);
    switch (service.status(kReminderId)) {
        case qb::NotificationStatus::Scheduled:
            service.cancelAllDisplayed();
            service.update(kReminderId, daily, kChannelId);
            break;
        case qb::NotificationStatus::Delivered:
            service.cancel(kReminderId);
            break;
        case qb::NotificationStatus::Undetermined:
            // Scheduled again under the same identifier: a second copy would repeat forever.
            service.sendWithId(kReminderId, daily, kChannelId);
            break;
        case qb::NotificationStatus::Unavailable:
            break;
    }
}

}  // namespace quibbo
