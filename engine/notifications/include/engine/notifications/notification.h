#pragma once
// What the local notification service keeps: channels, and notifications with an identifier,
// a first time on the device's wall clock and an optional repeat in whole days.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace qb {

// Wall-clock time of the device, to the second: "20:15 tomorrow" stays 20:15 across a change
// of daylight-saving time.
using LocalTime = std::chrono::local_seconds;

// The status of a notification, by identifier, with the values phones use.
enum class NotificationStatus {
    Unavailable = -1,  // no such notification (never sent, cancelled, or dismissed)
    Undetermined = 0,  // its time passed while the game was not running to show it
    Scheduled = 1,     // waiting for its time (a repeating one always is)
    Delivered = 2,     // shown, and still in the tray
};

const char* notificationStatusName(NotificationStatus status);

// On the phones' scale: none 0, min 1, low 2, default 3, high 4.
enum class NotificationImportance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool operator==(const NotificationChannel&) const = default;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    LocalTime fireTime{};
    int repeatDays = 0;       // 0: once
    bool autoCancel = false;  // removed from the tray when tapped
    std::string intentData;
    bool operator==(const Notification&) const = default;
};

struct ScheduledNotification {
    int id = 0;
    std::string channel;
    Notification notification;
    bool delivered = false;  // shown at least once
    bool inTray = false;
    bool operator==(const ScheduledNotification&) const = default;
};

// Everything the service keeps on disk.
struct NotificationSchedule {
    int nextId = 1;
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> notifications;
    bool operator==(const NotificationSchedule&) const = default;
};

// The status of `notification` for a service that started at `startedAt`.
NotificationStatus statusOf(const ScheduledNotification& notification, LocalTime startedAt);

// "2026-12-25T20:15:00", and back; nullopt for anything else.
std::string formatLocalTime(LocalTime time);
std::optional<LocalTime> parseLocalTime(const std::string& text);

// The device's wall clock now.
LocalTime localNow();

}  // namespace qb
