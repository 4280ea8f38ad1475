/*
 * Loads the stored schedule, turns it into text against the current local time and prints that
 * text. The formatting takes the schedule and the time as arguments and does no input or output
 * itself.
 */
#include "notification_listing.h"

#include <iostream>

#include "engine/notifications/schedule_file.h"
#include "engine_setup.h"

namespace qb::app {

std::string describeSchedule(const NotificationSchedule& schedule, LocalTime now) {
    std::string out;
    for (const auto& c : schedule.channels)
        out += "channel " + c.id + " \"" + c.name + "\": " + c.description + " (importance " +
               std::to_string(static_cast<int>(c.importance)) + ")\n";
    out += std::to_string(schedule.notifications.size()) + " notification" +
           (schedule.notifications.size() == 1 ? "" : "s") + "\n";
    for (const auto& s : schedule.notifications) {
        const Notification& n = s.notification;
        // A repeat of 1 reads ", every 1 day", 7 reads ", every 7 days", and 0 reads ", once". The
        // title and text go on an indented second line.
        out += "#" + std::to_string(s.id) + " on channel " + s.channel + ", " +
               notificationStatusName(statusOf(s, now)) + ": next " + formatLocalTime(n.fireTime) +
               (n.repeatDays > 0 ? ", every " + std::to_string(n.repeatDays) + " day" +
                                       (n.repeatDays == 1 ? "" : "s")
                                 : std::string(", once")) +
               (s.inTray ? ", in the tray" : "") + "\n    " + n.title + " - " + n.text + "\n";
    }
    return out;
}

// An empty schedule is no failure: it prints "0 notifications" and returns 0 as well.
int listNotifications(const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / kNotificationsFile;
    std::cout << "Notifications in " << file.string() << "\n"
              << describeSchedule(loadScheduleFile(file), localNow());
    return 0;
}

}  // namespace qb::app
