// The "ads" settings and the script commands for the house ads.
#include <gtest/gtest.h>

#include "ad_commands.h"
#include "engine/ads/ads.h"
#include "engine/ads/local_ad_network.h"
#include "engine/core/log.h"
#include "play_script.h"
#include "script.h"
#include "settings.h"
#include "support/test_engine.h"

namespace qb::app {
namespace {

// One good and one bad object go through the same parser. Bad values are warnings in the log, so
// the error stays empty in both cases and the rest of the settings still count.
TEST(AdSettings, ValuesAreReadAndBadOnesKeepTheirDefaultWithOneLine) {
    LogCapture log;
    const std::string key(86, 'K');
    const SettingsResult good = parseSettings(
        R"({"ads": {"fill": 0.25, "loadSeconds": 3, "failLoad": true, "failShow": 0.5,
                    "rewardedSeconds": 6, "closeSeconds": 1.5, "initSeconds": 0,
                    "sdkKey": ")" +
            key + R"(", "rewardedAdUnitId": "00ff00ff00ff00ff"}})",
        "s.json");
    EXPECT_EQ(good.error, "");
    const AdSettings& ads = good.settings.ads;
    EXPECT_EQ(ads.network.fill, 0.25);
    EXPECT_EQ(ads.network.loadSeconds, 3.0);
    // The settings text has true here and a number for failShow: a chance may be given as either,
    // and true reads as 1.
    EXPECT_EQ(ads.network.failLoad, 1.0);
    EXPECT_EQ(ads.network.failShow, 0.5);
    EXPECT_EQ(ads.network.rewardedSeconds, 6.0);
    EXPECT_EQ(ads.network.closeSeconds, 1.5);
    EXPECT_EQ(ads.network.initSeconds, 0.0);
    EXPECT_EQ(ads.build.sdkKey, key);
    EXPECT_EQ(ads.build.rewardedAdUnitId, "00ff00ff00ff00ff");
    // Left out of the text, so it must come from the build's defaults and not be emptied by its
    // neighbours being set.
    EXPECT_EQ(ads.build.bannerAdUnitId, quibbo::AdBuildSettings::defaults().bannerAdUnitId);
    EXPECT_TRUE(log.lines().empty());

    // 86 characters like the good key, so the length is right and the final "!" alone makes it
    // wrong.
    const std::string secret = std::string(85, 'S') + "!";
    const SettingsResult bad =
        parseSettings(R"({"ads": {"fill": 2, "loadSeconds": -1, "failLoad": "often", "sdkKey": ")" +
                          secret + R"(", "bannerAdUnitId": "00FF00FF00FF00FF", "colour": 1}})",
                      "s.json");
    EXPECT_EQ(bad.error, "");
    const AdSettings defaults;
    EXPECT_EQ(bad.settings.ads.network.fill, defaults.network.fill);
    EXPECT_EQ(bad.settings.ads.network.loadSeconds, defaults.network.loadSeconds);
    EXPECT_EQ(bad.settings.ads.network.failLoad, defaults.network.failLoad);
    EXPECT_EQ(bad.settings.ads.build.sdkKey, defaults.build.sdkKey);
    EXPECT_EQ(bad.settings.ads.build.bannerAdUnitId, defaults.build.bannerAdUnitId);
    // One line for each of fill, loadSeconds, failLoad, sdkKey, bannerAdUnitId and colour. The
    // banner id differs from an accepted one in its capital letters.
    EXPECT_EQ(log.lines().size(), 6u);
    EXPECT_TRUE(log.contains("Setting 'ads.fill' in s.json must be a number from 0 to 1"));
    EXPECT_TRUE(log.contains("Unknown setting 'ads.colour' in s.json (ignored)"));
    // Looks for the first 20 characters, so a message that quotes a shortened key is caught as
    // well.
    EXPECT_FALSE(log.contains(secret.substr(0, 20)));  // a key, even a wrong one, is not shown

    log.clear();
    EXPECT_EQ(parseSettings(R"({"ads": 3})", "s.json").error, "");
    EXPECT_TRUE(log.contains("Setting 'ads' in s.json must be an object"));
}

struct AdCommandsTest : ::testing::Test {
    test::TestEngine engine;
    // The engine owns the system and this is a reference into it, so engine has to be declared
    // first.
    AdsSystem& ads = engine.addSystem(std::make_unique<AdsSystem>(
        std::make_unique<LocalAdNetwork>(LocalAdSettings{1.0, 0.1, 0.0, 0.0, 2.0, 1.0, 0.0, 1})));
    static constexpr const char* kUnit = "0123456789abcdef";

    // The order matters: the key before the start of the SDK, a few frames for the start to
    // finish, then the loads and time for both to complete. Tests begin with an interstitial and a
    // rewarded ad ready to show.
    AdCommandsTest() {
        ads.setSdkKey("key");
        ads.initializeSdk();
        engine.step(2);
        ads.loadInterstitial(kUnit);
        ads.loadRewardedAd(kUnit);
        engine.run(0.2);
    }
    // A new runner for each text, but the same engine. An ad left on the screen is still there for
    // the next call, while line numbers in failures begin again at 1.
    std::string run(const std::string& text) {
        auto runner = ScriptRunner::fromText(text);
        addAdCommands(*runner);
        return playScript(engine, *runner);
    }
};

TEST_F(AdCommandsTest, WatchAndCloseTheAdOnTheScreen) {
    int rewards = 0;
    ads.rewarded.rewardReceived.addListener([&](const std::string&) { ++rewards; });
    EXPECT_EQ(run("expect ad none"), "");
    ads.showRewardedAd(kUnit);
    EXPECT_EQ(run("expect ad rewarded\nad watch\nexpect ad none\n"), "");
    EXPECT_EQ(rewards, 1);

    ads.showInterstitial(kUnit);
    // This script is meant to fail on its second line, which leaves the interstitial open for the
    // next one.
    EXPECT_EQ(run("expect ad interstitial\nad close"),
              "script: line 2: ad close: the interstitial can be closed in 1 s");
    // 1.1 s is just past the second the ad insists on, so the same command now succeeds.
    EXPECT_EQ(run("wait 1.1\nad close\nexpect ad none"), "");
    EXPECT_EQ(run("ad watch"), "script: line 1: ad watch: no ad is on the screen");
    EXPECT_EQ(run("expect banner hidden"), "");
}

}  // namespace
}  // namespace qb::app
