// The ad service over the house network: set-up, loads (slow, missing, failing), readiness,
// the rewarded countdown, closing early, and the same draws for the same seed.
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "engine/core/log.h"

namespace qb::test {
namespace {

using Strings = std::vector<std::string>;

// The two early requests differ in what they leave behind: the banner adds no line to the list,
// while the rewarded load is answered with a failure that names the reason.
TEST_F(AdsTest, NothingIsServedBeforeInitialisation) {
    useNetwork(quick());
    LogCapture log;
    ads.createBanner(kUnit, BannerPosition::BottomCenter);
    ads.loadRewardedAd(kUnit);
    ads.initializeSdk();  // no key yet
    engine.run(1.0);
    EXPECT_TRUE(ads.banners().empty());
    EXPECT_FALSE(ads.isInitialized());
    EXPECT_TRUE(log.contains("the SDK cannot start without a key"));
    EXPECT_EQ(events,
              Strings{"rewarded load failed (the SDK is not initialised) " + std::string(kUnit)});

    events.clear();
    ads.setSdkKey("a-key-of-the-build");
    ads.initializeSdk();
    ads.initializeSdk();  // a second start does nothing more
    // Half of the 0.1 s start delay. The next run brings the total to 0.15 s, past it, and the
    // single event in the list shows that the second start was ignored.
    engine.run(0.05);
    EXPECT_FALSE(ads.isInitialized());  // the network takes its time
    engine.run(0.1);
    EXPECT_TRUE(ads.isInitialized());
    EXPECT_EQ(events, Strings{"sdk initialised"});
}

TEST_F(AdsTest, TheKeyIsNeverLoggedInFull) {
    // 86 letters and the four of "WXYZ" make the 90 characters the log line counts. A key of five
    // characters shows only its length, since its last four would be nearly all of it.
    const std::string key(86, 'k');
    LogCapture log;
    ads.setSdkKey(key + "WXYZ");
    EXPECT_FALSE(log.contains(key));
    EXPECT_TRUE(log.contains("...WXYZ (90 characters)"));
    EXPECT_EQ(maskedKey("short"), "(5 characters)");
}

// Paid as the player closes it, where the game can show the reward: not behind the ad.
TEST_F(AdsTest, AReadyRewardedAdPaysWhenClosedAfterItsCountdownRanOut) {
    LocalAdNetwork& network = startedNetwork();
    ads.loadRewardedAd(kUnit);
    engine.run(0.4);
    EXPECT_FALSE(ads.isRewardedAdReady(kUnit));  // half a second to load
    // 0.55 s in all, just over the 0.5 s that a load takes.
    engine.run(0.15);
    EXPECT_TRUE(ads.isRewardedAdReady(kUnit));

    ads.showRewardedAd(kUnit);
    EXPECT_FALSE(ads.isRewardedAdReady(kUnit));  // shown ads are spent
    engine.run(4.9);
    ASSERT_TRUE(network.showing());
    // 5.0 s less the 4.9 s run; the tolerance leaves room for whole frames.
    EXPECT_NEAR(network.secondsLeft(), 0.1, 0.02);
    EXPECT_EQ(events, (Strings{"rewarded loaded " + std::string(kUnit),
                               "rewarded displayed " + std::string(kUnit)}));
    // 7.9 s on the screen, well past the 5 s countdown: the ad stays up and the reward waits for
    // close(), then comes before the hidden event.
    engine.run(3.0);
    EXPECT_EQ(events.back(), "rewarded displayed " + std::string(kUnit));  // earned, not paid
    EXPECT_TRUE(network.close());
    engine.step();
    EXPECT_EQ(events, (Strings{"rewarded loaded " + std::string(kUnit),
                               "rewarded displayed " + std::string(kUnit),
                               "rewarded reward " + std::string(kUnit),
                               "rewarded hidden " + std::string(kUnit)}));
    EXPECT_FALSE(network.showing());
}

TEST_F(AdsTest, ARewardedAdClosedEarlyPaysNothing) {
    LocalAdNetwork& network = startedNetwork();
    ads.loadRewardedAd(kUnit);
    engine.run(0.6);
    ads.showRewardedAd(kUnit);
    engine.run(1.0);
    EXPECT_TRUE(network.canClose());
    EXPECT_TRUE(network.close());
    // Long enough for the 5 s countdown to have run out had it gone on after the close, so a late
    // reward would be caught.
    engine.run(10.0);
    // The space after "reward" matters: without it the search would match the format name
    // "rewarded", which starts every line here.
    for (const std::string& e : events) EXPECT_EQ(e.find("reward "), std::string::npos) << e;
    EXPECT_EQ(events.back(), "rewarded hidden " + std::string(kUnit));
}

// The wait is the 2 s of closeSeconds: close() is refused after 1.0 s and accepted after 2.1 s.
TEST_F(AdsTest, AnInterstitialClosesOnlyAfterItsWait) {
    LocalAdNetwork& network = startedNetwork();
    ads.loadInterstitial(kUnit);
    engine.run(0.6);
    ads.showInterstitial(kUnit);
    engine.run(1.0);
    EXPECT_FALSE(network.close());
    engine.run(1.1);
    EXPECT_TRUE(network.close());
    engine.step();
    EXPECT_EQ(events.back(), "interstitial hidden " + std::string(kUnit));
}

// One row of the table: the shares given to the network, and the format and event text expected
// from the load and from the show, without the unit, which the test appends.
struct LoadCase {
    const char* name;
    double fill, failLoad, failShow;
    std::string loadEvent, showEvent;  // showEvent empty: not shown (nothing was ready)
};

class Loads : public AdsTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(Loads, SettingsMakeAdsMissingOrFailing) {
    const LoadCase c = GetParam();
    // The settings have to be complete before startedNetwork, which builds the network from them.
    LocalAdSettings settings = quick();
    settings.fill = c.fill;
    settings.failLoad = c.failLoad;
    settings.failShow = c.failShow;
    startedNetwork(settings);
    ads.loadRewardedAd(kUnit);
    engine.run(0.6);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], c.loadEvent + " " + kUnit);
    // Asked for even when the load failed: the show must then answer with a failure of its own.
    ads.showRewardedAd(kUnit);
    engine.step();
    EXPECT_EQ(events.back(), c.showEvent + " " + kUnit);
}

// Every share is 0 or 1, so no row depends on the seed. The lambda turns the row's name into the
// last part of the test's name.
INSTANTIATE_TEST_SUITE_P(
    HouseNetwork, Loads,
    ::testing::Values(LoadCase{"Served", 1.0, 0.0, 0.0, "rewarded loaded", "rewarded displayed"},
                      LoadCase{"NoFill", 0.0, 0.0, 0.0, "rewarded load failed (No fill)",
                               "rewarded display failed (no ad is ready)"},
                      LoadCase{"NetworkError", 1.0, 1.0, 0.0,
                               "rewarded load failed (Network error)",
                               "rewarded display failed (no ad is ready)"},
                      LoadCase{"ShowFails", 1.0, 0.0, 1.0, "rewarded loaded",
                               "rewarded display failed (The ad could not be shown)"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(AdsTest, TheSameSeedDrawsTheSameFill) {
    auto outcomes = [this](std::uint64_t seed) {
        LocalAdSettings settings = quick();
        settings.fill = 0.5;
        settings.seed = seed;
        // A network of its own for each call, never installed in the service, so that its draws
        // start afresh from the seed. It is loaded and advanced by hand.
        LocalAdNetwork network(settings);
        Strings seen;
        const int id = ads.rewarded.loadFailed.addListener(
            [&seen](const std::string&, const std::string&) { seen.push_back("miss"); });
        const int id2 =
            ads.rewarded.loaded.addListener([&seen](const std::string&) { seen.push_back("hit"); });
        // Straight to the network, because the service treats a load asked for while the unit is
        // loading as the one under way, and sixteen requests would give one outcome.
        for (int i = 0; i < 16; ++i) network.load(ads, AdFormat::Rewarded, kUnit);
        network.advance(ads, 1.0);
        engine.step();
        // Both listeners hold a reference to the local list, so they must go before this call
        // ends; left in place, they would also hear the next call's loads.
        ads.rewarded.loadFailed.removeListener(id);
        ads.rewarded.loaded.removeListener(id2);
        return seen;
    };
    const Strings first = outcomes(7);
    EXPECT_EQ(first.size(), 16u);
    EXPECT_EQ(outcomes(7), first);
    // With only hits or only misses the two runs would match without proving anything about the
    // draws, so both outcomes must occur among the sixteen.
    EXPECT_NE(std::count(first.begin(), first.end(), "hit"), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), "miss"), 0);
}

}  // namespace
}  // namespace qb::test
