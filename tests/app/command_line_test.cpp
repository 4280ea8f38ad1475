/*
 * Checks how command-line arguments and settings text turn into typed values, and what is said
 * when they are wrong. Both parsers return a result with an error text that is empty on success. A
 * bad argument or a malformed settings file fills that text, while a single bad setting leaves it
 * empty, logs one warning and keeps the default. The settings tests therefore open a LogCapture
 * before parsing and look at both the error and the log.
 */
#include <gtest/gtest.h>

#include "command_line.h"
#include "engine/core/log.h"
#include "settings.h"

namespace qb::app {
namespace {

TEST(CommandLine, ParsesEveryOptionAndRefusesBadOnes) {
    const ParseResult good =
        parseCommandLine({"--headless", "--data-dir", "/tmp/q", "--seed", "7", "--fixed-dt", "0.02",
                          "--quit-after", "0", "--script", "s.txt", "--window", "300x600"});
    // Stops the test here on a failure, since the optionals dereferenced below would then be
    // empty.
    ASSERT_EQ(good.error, "");
    EXPECT_TRUE(good.options.headless);
    EXPECT_EQ(good.options.dataDir, "/tmp/q");
    EXPECT_EQ(good.options.seed, 7u);
    EXPECT_FLOAT_EQ(*good.options.fixedDt, 0.02f);
    // Zero is a real value, distinct from the option not being given.
    EXPECT_DOUBLE_EQ(*good.options.quitAfter, 0.0);
    EXPECT_EQ(good.options.windowWidth, 300);

    // Compared as whole texts, so a reworded message has to be changed here too.
    const struct {
        std::vector<std::string> args;
        std::string error;
    } bad[] = {
        {{"--frobnicate"}, "unknown argument '--frobnicate'"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-3"}, "--seed takes a whole number, not '-3'"},
        {{"--fixed-dt", "0"}, "--fixed-dt takes a frame time from 0.0001 to 1 second, not '0'"},
        {{"--quit-after", "soon"}, "--quit-after takes a number of seconds, not 'soon'"},
        {{"--window", "big"}, "--window takes WIDTHxHEIGHT, not 'big'"},
    };
    for (const auto& c : bad) EXPECT_EQ(parseCommandLine(c.args).error, c.error);

        // The coin cheat is for trying a debug build; a release build does not know it.
#ifdef NDEBUG
    EXPECT_EQ(parseCommandLine({"--cheats"}).error, "unknown argument '--cheats'");
#else
    EXPECT_TRUE(parseCommandLine({"--cheats"}).options.cheats);
#endif
}

TEST(Settings, UnknownKeysWarnAndUnreadableFilesAreErrors) {
    LogCapture log;
    const SettingsResult ok = parseSettings(R"({"targetFrameRate": 30, "shiny": true})", "s.json");
    EXPECT_EQ(ok.error, "");
    EXPECT_EQ(ok.settings.targetFrameRate, 30);
    EXPECT_EQ(log.count("Unknown setting 'shiny' in s.json (ignored)"), 1);

    EXPECT_NE(parseSettings("{ not json", "s.json").error.find("s.json is malformed"),
              std::string::npos);
    // A number beyond a double is a malformed file, not an exception out of the parser.
    EXPECT_NE(parseSettings(R"({"targetFrameRate": 1e400})", "s.json").error.find("malformed"),
              std::string::npos);
    // Valid JSON, but a list where an object of settings is needed.
    EXPECT_NE(parseSettings("[1, 2]", "s.json").error, "");
    EXPECT_NE(loadSettings("/nonexistent/settings.json").error, "");
}

TEST(Settings, TheSafeAreaSimulatesANotchAndAHomeBar) {
    const SettingsResult ok =
        parseSettings(R"({"safeArea": {"top": 88, "bottom": 34.5}})", "s.json");
    EXPECT_EQ(ok.error, "");
    // Top and bottom come first; the two sides that were not named stay 0.
    EXPECT_EQ(ok.settings.safeArea, (SafeAreaInsets{88.f, 34.5f, 0.f, 0.f}));
    EXPECT_EQ(parseSettings("{}", "s.json").settings.safeArea, SafeAreaInsets{});
    // In turn: not an object, a negative inset, text for a number, an unknown side and an absurdly
    // large inset.
    const char* bad[] = {
        R"({"safeArea": 10})",
        R"({"safeArea": {"top": -1}})",
        R"({"safeArea": {"top": "88"}})",
        R"({"safeArea": {"notch": 88}})",
        R"({"safeArea": {"bottom": 1e9}})",
    };
    // Each bad one is one warning, and the safe area stays the whole screen.
    for (const char* text : bad) {
        LogCapture log;
        const SettingsResult r = parseSettings(text, "s.json");
        EXPECT_EQ(r.error, "") << text;
        EXPECT_EQ(r.settings.safeArea, SafeAreaInsets{}) << text;
        EXPECT_EQ(log.lines().size(), 1u) << text;
        EXPECT_TRUE(log.contains("s.json: safeArea")) << text;
    }
}

TEST(Settings, EachBadValueIsOneWarningAndTheDefault) {
    // Several of these would pass if merely cut to 32 bits: 4294967297 is 2^32 + 1 and would
    // become 1. 2147483648 is one more than an int holds, and the two longest lie just outside the
    // signed and at the top of the unsigned 64-bit range.
    for (const char* bad : {R"("fast")", "0", "-5", "2.5", "1e300", "4294967297", "2147483648",
                            "-9223372036854775809", "18446744073709551615", "null", "[60]"}) {
        SCOPED_TRACE(bad);
        LogCapture log;
        const SettingsResult r =
            parseSettings(std::string(R"({"targetFrameRate": )") + bad + "}", "s.json");
        EXPECT_EQ(r.error, "");
        EXPECT_EQ(r.settings.targetFrameRate, 60);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("Setting 'targetFrameRate' in s.json must be a whole number"));
    }
    // The largest int is still accepted, so the limit is the type's own.
    EXPECT_EQ(
        parseSettings(R"({"targetFrameRate": 2147483647})", "s.json").settings.targetFrameRate,
        2147483647);
}

TEST(CommandLine, AFrameTimeIsCheckedAsTheFloatItBecomes) {
    // As floats, 1e-300 becomes 0 and 1e39 infinity, and nan compares false with both limits, so a
    // test for being outside them would miss it.
    for (const char* bad : {"1e-300", "1e39", "0.00001", "2", "nan", "inf"})
        EXPECT_NE(parseCommandLine({"--fixed-dt", bad}).error, "") << bad;
    // Both ends are allowed. 0.0001 as a float is slightly below the double 0.0001, so a
    // comparison with the double limit would refuse it.
    for (const char* good : {"0.0001", "0.016", "1"})
        EXPECT_EQ(parseCommandLine({"--fixed-dt", good}).error, "") << good;
}

TEST(CommandLine, ScreenshotsNeedAWindowAndTheDataFolderAName) {
    EXPECT_NE(parseCommandLine({"--headless", "--screenshot", "a.png"}).error, "");
    EXPECT_NE(parseCommandLine({"--data-dir", ""}).error, "");
}

}  // namespace
}  // namespace qb::app
