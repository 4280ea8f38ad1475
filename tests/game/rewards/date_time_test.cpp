// The calendar's dates: the stored "NextRewardTime" code of both kinds, the service's answer
// and the countdown text.
#include "game/rewards/date_time.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

namespace quibbo {
namespace {

// Central European time for the device-local codes: +1 h in winter, +2 h in summer.
class InZone : public ::testing::Test {
  protected:
    // The zone belongs to the whole process, so the old value is kept for the destructor. Local
    // conversions follow the new one once tzset() has run.
    InZone() {
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        // In this notation the sign is reversed: CET-1 is one hour ahead of universal time. The
        // rule spells out its own change dates, so no zone database is needed.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    ~InZone() override {
        // An empty value means there was nothing to keep, so the variable is removed rather than
        // set to an empty string.
        if (saved_.empty())
            unsetenv("TZ");
        else
            setenv("TZ", saved_.c_str(), 1);
        tzset();
    }

  private:
    std::string saved_;
};

TEST_F(InZone, KnownTimesHaveKnownCodesAndReadBackUnchanged) {
    // The two Local rows fall on either side of the summer change: 12:00 in July is stored as
    // 10:00 universal time, 08:30 in January as 07:30.
    struct Case {
        int y, mo, d, h, mi, s;
        DateTimeKind kind;
        std::int64_t code;
    } cases[] = {
        {1, 1, 1, 0, 0, 0, DateTimeKind::Unspecified, 0},
        {2026, 3, 10, 12, 0, 0, DateTimeKind::Unspecified, 639087408000000000},
        {9999, 12, 31, 23, 59, 59, DateTimeKind::Unspecified, 3155378975990000000},
        // Local: stored as universal time with the top bit set.
        {2026, 7, 1, 12, 0, 0, DateTimeKind::Local, -8584187068854775808},
        {2026, 1, 15, 8, 30, 0, DateTimeKind::Local, -8584331446854775808},
    };
    for (const Case& k : cases) {
        const DateTime time = *DateTime::fromParts(k.y, k.mo, k.d, k.h, k.mi, k.s, k.kind);
        SCOPED_TRACE(time.text());
        EXPECT_EQ(toBinary(time), k.code);
        const std::optional<DateTime> back = fromBinary(k.code);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->ticks, time.ticks);
        EXPECT_EQ(back->kind, k.kind);
    }
    // The table holds whole seconds; the current time also carries a fraction, which must survive
    // the round trip.
    const DateTime now = DateTime::now();
    EXPECT_EQ(fromBinary(toBinary(now))->ticks, now.ticks);
}

TEST(DateTimeCode, CodesThatNameNoTimeDoNotRead) {
    // One second, 10000000 ticks, after the 9999-12-31 23:59:59 row above.
    EXPECT_FALSE(fromBinary(3155378976000000000));  // just past the last time
    EXPECT_FALSE(fromBinary(0x3FFFFFFFFFFFFFFF));
}

TEST(ServiceAnswer, ReadsTheUsualFormsOfADateAndTime) {
    const std::int64_t noon = DateTime::fromParts(2026, 3, 10, 12, 0, 0)->ticks;
    // A slashed date with the year last is read month first. A fraction counts in ticks, so .25 s
    // adds 2500000, and a date alone means midnight, 12 hours before noon. Impossible dates, hour
    // 24, a zone letter and trailing text are refused.
    struct Case {
        const char* text;
        std::optional<std::int64_t> ticks;
    } cases[] = {
        {"2026-03-10 12:00:00", noon},
        {"  2026-03-10 12:00:00\r\n", noon},
        {"2026-03-10T12:00:00", noon},
        {"2026/03/10 12:00", noon},
        {"03/10/2026 12:00:00", noon},
        {"2026-03-10 12:00:00.25", noon + 2'500'000},
        {"2026-03-10", noon - 12 * DateTime::kTicksPerHour},
        {"2026-02-30 12:00:00", std::nullopt},
        {"2026-03-10 24:00:00", std::nullopt},
        {"2026-03-10 12:00:00Z", std::nullopt},
        {"<html>", std::nullopt},
        {"", std::nullopt},
        {"2026-03-10 12:00:00 2026-03-10 12:00:00", std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        const std::optional<DateTime> time = parseDateTime(k.text);
        // Stops here on a mismatch, so both values are known to exist when they are read below.
        ASSERT_EQ(time.has_value(), k.ticks.has_value());
        if (time) {
            EXPECT_EQ(time->ticks, *k.ticks);
            EXPECT_EQ(time->kind, DateTimeKind::Unspecified);
        }
    }
}

TEST(Countdown, ShowsDaysWhenMoreThanADayIsLeft) {
    const std::int64_t s = DateTime::kTicksPerSecond;
    // Beyond 24 hours the text is days, hours and minutes with the seconds dropped: 29 h 59 min 35
    // s gives "1 d 05:59". Exactly 24 hours still uses the clock form, and fractions of a second
    // are cut, not rounded.
    const struct {
        std::int64_t left;
        const char* text;
    } cases[] = {
        {29 * 3600 * s + 59 * 60 * s + 35 * s, "1 d 05:59"},
        {30 * 3600 * s, "1 d 06:00"},
        {3 * 24 * 3600 * s + 61 * s, "3 d 00:01"},
        {24 * 3600 * s, "24:00:00"},
        {23 * 3600 * s + 59 * 60 * s + 59 * s + s / 2, "23:59:59"},
        {65 * s, "00:01:05"},
        {s / 2, "00:00:00"},
    };
    for (const auto& k : cases) EXPECT_EQ(countdownText(k.left), k.text) << k.left / s << " s";
}

}  // namespace
}  // namespace quibbo
