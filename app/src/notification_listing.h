#pragma once
// --list-notifications: the schedule kept in the data folder, as a person reads it. Nothing is
// moved on or rewritten (a file that cannot be read is set aside, as a start would).

#include <filesystem>
#include <string>

#include "engine/notifications/notification.h"

namespace qb::app {

std::string describeSchedule(const NotificationSchedule& schedule, LocalTime now);
// Prints the schedule in `dataDir` to stdout; the process exit status.
int listNotifications(const std::filesystem::path& dataDir);

}  // namespace qb::app
