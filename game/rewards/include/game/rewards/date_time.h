#pragma once
// Dates and times as the daily calendar keeps them: 100-nanosecond ticks since
// 0001-01-01 00:00:00 and a kind: no zone information (a service's answer) or device-local (the
// device clock). Times of either kind are compared as plain dates and times.
//
// The stored form ("NextRewardTime") is a signed 64-bit code: bits 0 to 61 the ticks, bits 62
// and 63 the kind. A device-local time is stored as universal time (local time minus the
// device's offset then) and turned back into local time with the device's offset when read,
// so those codes are negative; a code written and read back on one device gives the same time.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quibbo {

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerHour = 3600 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    // From a calendar date and time; false-y (nullopt) when a field is out of range.
    static std::optional<DateTime> fromParts(int year, int month, int day, int hour = 0,
                                             int minute = 0, int second = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);
    // The device's clock, as local time.
    static DateTime now();

    DateTime plusTicks(std::int64_t delta) const { return {ticks + delta, kind}; }
    // Ticks from `other` to this one, kinds ignored.
    std::int64_t ticksSince(const DateTime& other) const { return ticks - other.ticks; }

    // "YYYY-MM-DD HH:MM:SS", for log lines.
    std::string text() const;
};

// The stored code and back. A code that names no date and time reads as nullopt.
std::int64_t toBinary(const DateTime& time);
std::optional<DateTime> fromBinary(std::int64_t code);

// A date and time as a time service may write it: "YYYY-MM-DD", "YYYY/MM/DD" or "MM/DD/YYYY",
// then optionally a space or 'T' and "HH:MM" or "HH:MM:SS", with optional fractional seconds;
// white space around it is allowed. Anything else (a zone included) does not parse.
std::optional<DateTime> parseDateTime(std::string_view text);

// The countdown of a span: "HH:MM:SS" up to a day (24:00:00), "D d HH:MM" beyond, so a span
// of more than a day never reads as a few hours.
std::string countdownText(std::int64_t ticks);

}  // namespace quibbo
