/*
 * Derives a notification's status from its schedule entry, and turns wall-clock times without a
 * zone into text and back, with localNow supplying the current one from the system.
 */
#include <cstdio>
#include <ctime>

#include "engine/notifications/notification.h"

namespace qb {

const char* notificationStatusName(NotificationStatus status) {
    switch (status) {
        case NotificationStatus::Unavailable:
            return "unavailable";
        case NotificationStatus::Undetermined:
            return "undetermined";
        case NotificationStatus::Scheduled:
            return "scheduled";
        case NotificationStatus::Delivered:
            return "delivered";
    }
    return "unavailable";
}

NotificationStatus statusOf(const ScheduledNotification& s, LocalTime startedAt) {
    // Repeats come first because their delivered flag stays set after the first showing, though
    // another is still to come.
    if (s.notification.repeatDays > 0) return NotificationStatus::Scheduled;
    if (s.delivered) return NotificationStatus::Delivered;
    // Not marked delivered and due no later than the start: deliverDue passes over such a one-off,
    // so its outcome stays open.
    if (s.notification.fireTime <= startedAt) return NotificationStatus::Undetermined;
    return NotificationStatus::Scheduled;
}

std::string formatLocalTime(LocalTime time) {
    using namespace std::chrono;
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02ld:%02ld:%02ld", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), long(clock.hours().count()),
                  long(clock.minutes().count()), long(clock.seconds().count()));
    return text;
}

std::optional<LocalTime> parseLocalTime(const std::string& text) {
    using namespace std::chrono;
    int y = 0;
    unsigned mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    // Six conversions and not seven means nothing follows the seconds; the length of 19 also
    // refuses short forms such as 2026-1-5T8:00:00.
    if (text.size() != 19 || std::sscanf(text.c_str(), "%4d-%2u-%2uT%2u:%2u:%2u%c", &y, &mo, &d, &h,
                                         &mi, &s, &tail) != 6)
        return std::nullopt;
    const year_month_day date{year{y}, month{mo}, day{d}};
    // Checked before the sum, which would carry an hour of 24 over into the next day; ok() refuses
    // dates such as 2026-02-30.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return local_days{date} + hours{h} + minutes{mi} + seconds{s};
}

LocalTime localNow() {
    using namespace std::chrono;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0: 126 and 11 give December 2026.
    const year_month_day date{year{local.tm_year + 1900}, month{unsigned(local.tm_mon + 1)},
                              day{unsigned(local.tm_mday)}};
    return local_days{date} + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

}  // namespace qb
