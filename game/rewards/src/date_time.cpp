// Calendar arithmetic on days since 0001-01-01 (proleptic Gregorian), and the device's offset
// from universal time through the C library's zone rules.
#include "game/rewards/date_time.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <ctime>

namespace quibbo {

namespace {

// A stored code keeps the ticks in its low 62 bits and the kind in the top two. A set top bit
// alone marks local time, whose ticks are then stored as universal time.
constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr std::uint64_t kLocalMask = 0x8000'0000'0000'0000ull;
// Two to the 62nd, one past what the tick bits can hold. It lies far above kMaxTicks, which leaves
// room at the top of the range for the wrapped negative values that toBinary writes.
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000ll;
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999ll;  // 9999-12-31 23:59:59.9999999
// The ticks of 1970-01-01: 719162 whole days since 0001-01-01. Subtracting it turns ticks into the
// C library's time scale.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000ll;

bool leap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month must already be 1 to 12, since it indexes the table directly.
int daysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leap(y) ? 29 : days[m - 1];
}

// Counts whole days from 0001-01-01, which is day 0. The years before y give 365 days each plus
// their leap days; for 1970 that is 718685 + 492 - 19 + 4 = 719162. The months before m and the
// days before d are then added.
std::int64_t daysBefore(int y, int m, int d) {
    const std::int64_t py = y - 1;
    std::int64_t days = py * 365 + py / 4 - py / 100 + py / 400;
    for (int i = 1; i < m; ++i) days += daysInMonth(y, i);
    return days + d - 1;
}

// Offset of local time from universal time, in seconds, at a universal instant.
long offsetAtUtc(std::int64_t utcTicks) {
    const std::time_t seconds =
        static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / DateTime::kTicksPerSecond);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local.tm_gmtoff;
}

// Offset at a local date and time (the zone's rules decide an hour that repeats or is skipped).
long offsetAtLocal(std::int64_t localTicks) {
    // The local fields are read as if they were universal time, split up, and handed to mktime,
    // which applies the zone. The difference is the offset: local 12:00 two hours ahead gives an
    // instant of 10:00, so 7200 seconds.
    const std::time_t asIfUtc =
        static_cast<std::time_t>((localTicks - kUnixEpochTicks) / DateTime::kTicksPerSecond);
    std::tm parts{};
    gmtime_r(&asIfUtc, &parts);
    // A negative value makes mktime work out daylight saving itself; the 0 left by gmtime_r would
    // declare it off, and summer times would come out wrong.
    parts.tm_isdst = -1;
    const std::time_t instant = std::mktime(&parts);
    return asIfUtc - instant;
}

// A cursor over text it does not own. A failed number or skip leaves the cursor where it was, so a
// caller can try something else from the same place.
struct Reader {
    std::string_view rest;
    // Takes at most maxDigits digits and leaves further ones in the text, where the separator
    // expected next fails on them. The callers ask for four at most, so the value cannot overflow
    // an int.
    bool number(int& out, std::size_t minDigits, std::size_t maxDigits) {
        std::size_t n = 0;
        while (n < rest.size() && n < maxDigits && rest[n] >= '0' && rest[n] <= '9') ++n;
        if (n < minDigits) return false;
        std::from_chars(rest.data(), rest.data() + n, out);
        rest.remove_prefix(n);
        return true;
    }
    bool skip(char c) {
        if (rest.empty() || rest.front() != c) return false;
        rest.remove_prefix(1);
        return true;
    }
    void trim() {
        // The cast matters: isspace is undefined for a negative char, which bytes above 127 can
        // be.
        while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front())))
            rest.remove_prefix(1);
        while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back())))
            rest.remove_suffix(1);
    }
};

bool readDate(Reader& r, int& y, int& m, int& d) {
    // The year-first form is tried on a copy, so "5/6/2024" is still whole for the month-first
    // form, which reads it as 6 May. Parts written by a failed try are overwritten by the second.
    Reader tryIso = r;
    if (tryIso.number(y, 4, 4)) {
        const char sep = tryIso.rest.empty() ? 0 : tryIso.rest.front();
        // Both separators must be the same character: "2024-05/06" is refused.
        if ((sep == '-' || sep == '/') && tryIso.skip(sep) && tryIso.number(m, 1, 2) &&
            tryIso.skip(sep) && tryIso.number(d, 1, 2)) {
            r = tryIso;
            return true;
        }
    }
    // Month first, as the service's regional form may write it.
    return r.number(m, 1, 2) && r.skip('/') && r.number(d, 1, 2) && r.skip('/') &&
           r.number(y, 4, 4);
}

}  // namespace

std::optional<DateTime> DateTime::fromParts(int year, int month, int day, int hour, int minute,
                                            int second, DateTimeKind kind) {
    // The order of the tests matters: daysInMonth is reached only once the month is known to be in
    // range. A leap second, 60, is refused.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > daysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59)
        return std::nullopt;
    const std::int64_t seconds =
        daysBefore(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    return DateTime{seconds * kTicksPerSecond, kind};
}

DateTime DateTime::now() {
    std::timespec t{};
    std::timespec_get(&t, TIME_UTC);
    // A tick is 100 nanoseconds, hence the division. The sum is universal time; the offset for
    // that same instant then turns it into local time.
    const std::int64_t utc =
        kUnixEpochTicks + static_cast<std::int64_t>(t.tv_sec) * kTicksPerSecond + t.tv_nsec / 100;
    return {utc + offsetAtUtc(utc) * kTicksPerSecond, DateTimeKind::Local};
}

std::string DateTime::text() const {
    const std::time_t seconds =
        static_cast<std::time_t>((ticks - kUnixEpochTicks) / kTicksPerSecond);
    std::tm parts{};
    // The ticks already hold the time to be shown, so they are split without a zone; localtime_r
    // would add the offset a second time.
    gmtime_r(&seconds, &parts);
    char out[32];
    std::strftime(out, sizeof out, "%Y-%m-%d %H:%M:%S", &parts);
    return out;
}

std::int64_t toBinary(const DateTime& time) {
    if (time.kind != DateTimeKind::Local)
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(time.ticks) |
                                         (static_cast<std::uint64_t>(time.kind) << 62));
    // A local time is stored as universal time, so a code read back under another zone names the
    // same instant with that zone's clock reading.
    std::int64_t utc = time.ticks - offsetAtLocal(time.ticks) * DateTime::kTicksPerSecond;
    if (utc < 0) utc += kTicksCeiling;  // just after year 1 in a zone ahead of universal time
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | kLocalMask);
}

std::optional<DateTime> fromBinary(std::int64_t code) {
    const std::uint64_t bits = static_cast<std::uint64_t>(code);
    std::int64_t ticks = static_cast<std::int64_t>(bits & kTicksMask);
    if (bits & kLocalMask) {
        // Undoes the wrap made in toBinary. One hour ahead of universal time, local 0001-01-01
        // 00:00 is stored as one hour below the ceiling; the subtraction gives minus one hour and
        // the offset brings it back to 0. No valid time lies that close to the ceiling.
        if (ticks > kTicksCeiling - DateTime::kTicksPerDay) ticks -= kTicksCeiling;
        ticks += offsetAtUtc(ticks) * DateTime::kTicksPerSecond;
        if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
        return DateTime{ticks, DateTimeKind::Local};
    }
    if (ticks > kMaxTicks) return std::nullopt;
    // The top bit is clear here, so the shift leaves only 0 or 1 for the kind.
    return DateTime{ticks, static_cast<DateTimeKind>(bits >> 62)};
}

// Accepts a date, alone or followed by a space or T and a time of day. A date alone means
// midnight, and seconds and their fraction may be left out. Anything after that, a zone suffix
// included, makes the whole text invalid.
std::optional<DateTime> parseDateTime(std::string_view text) {
    Reader r{text};
    r.trim();
    int y = 0, m = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!readDate(r, y, m, d)) return std::nullopt;
    std::int64_t fraction = 0;
    if (!r.rest.empty()) {
        if (!r.skip(' ') && !r.skip('T')) return std::nullopt;
        if (!r.number(h, 1, 2) || !r.skip(':') || !r.number(mi, 2, 2)) return std::nullopt;
        if (r.skip(':')) {
            if (!r.number(s, 2, 2)) return std::nullopt;
            if (r.skip('.')) {
                // Each digit is worth a tenth of the one before: ".25" adds 2,000,000 and 500,000
                // ticks. After seven digits the scale is 0, so further digits are consumed without
                // effect.
                std::int64_t scale = DateTime::kTicksPerSecond / 10;
                std::size_t digits = 0;
                while (!r.rest.empty() && r.rest.front() >= '0' && r.rest.front() <= '9') {
                    fraction += (r.rest.front() - '0') * scale;
                    scale /= 10;
                    r.rest.remove_prefix(1);
                    ++digits;
                }
                if (digits == 0) return std::nullopt;
            }
        }
        if (!r.rest.empty()) return std::nullopt;
    }
    std::optional<DateTime> time = DateTime::fromParts(y, m, d, h, mi, s);
    // The fraction is less than a second, so adding it after the range checks cannot pass the last
    // valid tick.
    if (time) time->ticks += fraction;
    return time;
}

// Part seconds are dropped. Above one day the text has days, hours and minutes: 90061 seconds give
// "1 d 01:01". Exactly one day still takes the other form and reads "24:00:00".
std::string countdownText(std::int64_t ticks) {
    const std::int64_t totalSeconds = ticks / DateTime::kTicksPerSecond;
    const int minutes = static_cast<int>(totalSeconds / 60 % 60);
    char out[32];
    if (ticks > DateTime::kTicksPerDay) {
        std::snprintf(out, sizeof out, "%d d %02d:%02d", static_cast<int>(totalSeconds / 86400),
                      static_cast<int>(totalSeconds / 3600 % 24), minutes);
    } else {
        std::snprintf(out, sizeof out, "%02d:%02d:%02d", static_cast<int>(totalSeconds / 3600),
                      minutes, static_cast<int>(totalSeconds % 60));
    }
    return out;
}

}  // namespace quibbo
