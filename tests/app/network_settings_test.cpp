// The network's settings and script command: the time service's address, going offline, and
// the About panel's links.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/net/network.h"
#include "network_commands.h"
#include "settings.h"
#include "support/test_engine.h"

namespace qb::app {
namespace {

TEST(NetworkSettings, TheTimeServiceAndAForcedNetworkAreRead) {
    const SettingsResult read = parseSettings(
        R"({"timeServiceUrl": "https://time.example/MobileGames/time.php", "network": "offline"})",
        "s.json");
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.settings.timeServiceUrl, "https://time.example/MobileGames/time.php");
    // An optional equals false only when it holds false, so an unset network would fail here.
    EXPECT_EQ(read.settings.network, false);
    EXPECT_EQ(parseSettings(R"({"network": "online"})", "s.json").settings.network, true);
    const Settings defaults = parseSettings("{}", "s.json").settings;
    // Unset is a third state beside online and offline: nothing is forced.
    EXPECT_EQ(defaults.network, std::nullopt);
    EXPECT_EQ(defaults.timeServiceUrl, "http://127.0.0.1:8645/MobileGames/time.php");

    // A bad value is one warning, and the setting keeps its default.
    LogCapture log;
    // Text of the right type but not one of the two accepted words; the address below is of the
    // wrong type altogether.
    const SettingsResult maybe = parseSettings(R"({"network": "maybe"})", "s.json");
    EXPECT_EQ(maybe.error, "");
    EXPECT_EQ(maybe.settings.network, std::nullopt);
    EXPECT_TRUE(log.contains("network must be \"online\" or \"offline\", not \"maybe\""));
    const SettingsResult number = parseSettings(R"({"timeServiceUrl": 8645})", "s.json");
    EXPECT_EQ(number.error, "");
    EXPECT_EQ(number.settings.timeServiceUrl, defaults.timeServiceUrl);
    // One for each of the two bad settings, as the capture spans both parses.
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST(LinkSettings, TheAboutLinksAreWebAddressesOrEmptyForNone) {
    const Settings defaults = parseSettings("{}", "s.json").settings;
    // The defaults come from the build, so they are compared with its functions and not with fixed
    // text.
    EXPECT_EQ(defaults.websiteUrl, builtWebsiteUrl());
    EXPECT_EQ(defaults.privacyUrl, builtPrivacyUrl());
    const SettingsResult read =
        parseSettings(R"({"websiteUrl": "https://quibbo.example/", "privacyUrl": ""})", "s.json");
    EXPECT_EQ(read.settings.websiteUrl, "https://quibbo.example/");
    // An empty address is a value of its own, meaning no link, and does not bring the default
    // back.
    EXPECT_EQ(read.settings.privacyUrl, "");

    LogCapture log;
    // The first lacks http or https, the second is a number. Each falls back by itself, with a
    // warning of its own.
    const SettingsResult bad =
        parseSettings(R"({"websiteUrl": "example.com/quibbo", "privacyUrl": 3})", "s.json");
    EXPECT_EQ(bad.error, "");
    EXPECT_EQ(bad.settings.websiteUrl, defaults.websiteUrl);
    EXPECT_EQ(bad.settings.privacyUrl, defaults.privacyUrl);
    EXPECT_TRUE(log.contains("websiteUrl must be an http or https address, or empty for none"));
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST(NetworkCommand, FlipsTheNetworkForTheRestOfTheScript) {
    test::TestEngine engine;
    NetworkSystem& net = engine.addSystem(std::make_unique<NetworkSystem>());
    auto script = ScriptRunner::fromText(
        "network offline\nwait 0.1\nnetwork online\nwait 0.1\n"
        "network system\n");
    // Added before the first beforeFrame, which already has to know the command.
    addNetworkCommands(*script);
    // Runs the first command and stops at the wait, so the network is forced off before a frame
    // has been stepped.
    script->beforeFrame(engine);
    EXPECT_EQ(net.forcedReachable(), false);
    ScriptRunner::Status status = ScriptRunner::Status::Running;
    // Six steps at most, so a script that never gets to its second command fails the check below
    // instead of looping for ever.
    for (int i = 0; i < 6 && status == ScriptRunner::Status::Running; ++i) {
        engine.step();
        status = script->beforeFrame(engine);
        // Leaves as soon as online is seen, because the script's last command would lift the
        // forcing again after its wait.
        if (net.forcedReachable() == true) break;
    }
    EXPECT_EQ(net.forcedReachable(), true);
    auto bad = ScriptRunner::fromText("network sideways\n");
    addNetworkCommands(*bad);
    // The bad word is found when the line runs, not when the text is read, so the failure shows in
    // the status and its text.
    EXPECT_EQ(bad->beforeFrame(engine), ScriptRunner::Status::Failed);
    EXPECT_NE(bad->failure().find("network takes online, offline or system"), std::string::npos);
}

}  // namespace
}  // namespace qb::app
