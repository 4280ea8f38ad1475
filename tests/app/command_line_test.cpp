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
    ASSERT_EQ(good.error, "");
    EXPECT_TRUE(good.options.headless);
    EXPECT_EQ(good.options.dataDir, "/tmp/q");
    EXPECT_EQ(good.options.seed, 7u);
    EXPECT_DOUBLE_EQ(*good.options.fixedDt, 0.02);
    EXPECT_DOUBLE_EQ(*good.options.quitAfter, 0.0);
    EXPECT_EQ(good.options.windowWidth, 300);

    const struct {
        std::vector<std::string> args;
        std::string error;
    } bad[] = {
        {{"--frobnicate"}, "unknown argument '--frobnicate'"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-3"}, "--seed takes a whole number, not '-3'"},
        {{"--fixed-dt", "0"}, "--fixed-dt takes a number of seconds, not '0'"},
        {{"--quit-after", "soon"}, "--quit-after takes a number of seconds, not 'soon'"},
        {{"--window", "big"}, "--window takes WIDTHxHEIGHT, not 'big'"},
    };
    for (const auto& c : bad) EXPECT_EQ(parseCommandLine(c.args).error, c.error);
}

TEST(Settings, UnknownKeysWarnMalformedFilesAndWrongTypesAreErrors) {
    LogCapture log;
    const SettingsResult ok = parseSettings(R"({"targetFrameRate": 30, "shiny": true})", "s.json");
    EXPECT_EQ(ok.error, "");
    EXPECT_EQ(ok.settings.targetFrameRate, 30);
    EXPECT_EQ(log.count("Unknown setting 'shiny' in s.json (ignored)"), 1);

    EXPECT_NE(parseSettings("{ not json", "s.json").error.find("s.json is malformed"),
              std::string::npos);
    EXPECT_NE(parseSettings("[1, 2]", "s.json").error, "");
    EXPECT_NE(parseSettings(R"({"targetFrameRate": "fast"})", "s.json").error, "");
    EXPECT_NE(loadSettings("/nonexistent/settings.json").error, "");
}

TEST(Settings, TheSafeAreaSimulatesANotchAndAHomeBar) {
    const SettingsResult ok =
        parseSettings(R"({"safeArea": {"top": 88, "bottom": 34.5}})", "s.json");
    EXPECT_EQ(ok.error, "");
    EXPECT_EQ(ok.settings.safeArea, (SafeAreaInsets{88.f, 34.5f, 0.f, 0.f}));
    EXPECT_EQ(parseSettings("{}", "s.json").settings.safeArea, SafeAreaInsets{});
    const char* bad[] = {
        R"({"safeArea": 10})",
        R"({"safeArea": {"top": -1}})",
        R"({"safeArea": {"top": "88"}})",
        R"({"safeArea": {"notch": 88}})",
        R"({"safeArea": {"bottom": 1e9}})",
    };
    for (const char* text : bad) {
        const SettingsResult r = parseSettings(text, "s.json");
        EXPECT_NE(r.error.find("s.json: safeArea"), std::string::npos) << text << ": " << r.error;
    }
}

}  // namespace
}  // namespace qb::app
