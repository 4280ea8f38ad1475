#pragma once
// The schedule's file: a JSON object a person can read ("nextId", "channels",
// "notifications", times as "2026-12-25T20:15:00"). Reading is a pure function of the text,
// so a table of bad files tests it and a fuzzer can drive it.

#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/notifications/notification.h"

namespace qb {

std::string writeScheduleText(const NotificationSchedule& schedule);

struct ScheduleParse {
    NotificationSchedule schedule;
    std::string error;  // empty when the text was good
};
ScheduleParse parseScheduleText(const std::string& text);

// No schedule of the game comes near this; a larger file is refused unread.
inline constexpr std::size_t kMaxScheduleBytes = 1 << 20;

// Reads `file`; a missing file is an empty schedule. A file that cannot be read or parsed, or
// is larger than kMaxScheduleBytes, is one warning, is kept beside as "<name>.bad" (or
// "<name>.bad-2", "-3"..., so every copy is kept) for a person to look at, and gives an empty
// schedule.
NotificationSchedule loadScheduleFile(const std::filesystem::path& file);
// Writes through a temporary file and a rename, so a crash never leaves half a schedule.
// False (and one warning) when it cannot.
bool saveScheduleFile(const std::filesystem::path& file, const NotificationSchedule& schedule);

}  // namespace qb
