// The house network's rules, each on its own: one load at a time per unit, the shares of its
// seeded draws, the house ads taking turns, and one full-screen ad on the screen at once.
#include <algorithm>

#include <gtest/gtest.h>

#include "ads_fixture.h"

namespace qb::test {
namespace {

using Strings = std::vector<std::string>;

TEST_F(AdsTest, ALoadAskedForWhileTheUnitLoadsIsThatLoad) {
    startedNetwork();
    ads.loadRewardedAd(kUnit);
    engine.run(0.2);
    ads.loadRewardedAd(kUnit);
    engine.run(1.0);
    EXPECT_EQ(events, Strings{"rewarded loaded " + std::string(kUnit)});
    ads.loadRewardedAd(kUnit);  // loaded: a new load is a new one
    engine.run(1.0);
    EXPECT_EQ(events.size(), 2u);
}

struct DrawCase {
    const char* name;
    double fill, failLoad;
    const char* outcome;  // the load event whose share is measured
    double share;
};

class Draws : public AdsTest, public ::testing::WithParamInterface<DrawCase> {};

// Many loads at once, straight to the network: the share of each outcome is the setting's.
TEST_P(Draws, FollowTheSettingsShare) {
    const DrawCase c = GetParam();
    LocalAdSettings settings = quick();
    settings.fill = c.fill;
    settings.failLoad = c.failLoad;
    LocalAdNetwork& network = startedNetwork(settings);
    constexpr int kLoads = 2000;
    for (int i = 0; i < kLoads; ++i) network.load(ads, AdFormat::Rewarded, kUnit);
    engine.run(0.6);
    ASSERT_EQ(events.size(), static_cast<std::size_t>(kLoads));
    const std::string wanted = std::string("rewarded ") + c.outcome + " " + kUnit;
    const double seen = static_cast<double>(std::count(events.begin(), events.end(), wanted));
    EXPECT_NEAR(seen / kLoads, c.share, 0.04);
}

INSTANTIATE_TEST_SUITE_P(
    HouseNetwork, Draws,
    ::testing::Values(DrawCase{"FillAQuarter", 0.25, 0.0, "loaded", 0.25},
                      DrawCase{"FillMost", 0.8, 0.0, "load failed (No fill)", 0.2},
                      DrawCase{"NetworkErrors", 1.0, 0.3, "load failed (Network error)", 0.3}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(AdsTest, TheHouseAdsTakeTurns) {
    HouseAdLook look;
    look.ads = {HouseAd{"A", "a", "", {}}, HouseAd{"B", "b", "", {}}, HouseAd{"C", "c", "", {}}};
    LocalAdNetwork& network = startedNetwork(quick(), look);
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        ads.loadInterstitial(kUnit);
        engine.run(0.6);
        ads.showInterstitial(kUnit);
        engine.step();
        ASSERT_TRUE(network.showing());
        shown.push_back(network.showing()->ad);
        network.watchToEnd();
        engine.step();
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(AdsTest, OneFullScreenAdAtATime) {
    LocalAdNetwork& network = startedNetwork();
    ads.loadInterstitial(kUnit);
    ads.loadRewardedAd(kUnit);
    engine.run(0.6);
    ads.showRewardedAd(kUnit);
    ads.showInterstitial(kUnit);
    engine.step();
    EXPECT_EQ(network.showing()->format, AdFormat::Rewarded);
    EXPECT_EQ(events.back(),
              "interstitial display failed (another ad is on the screen) " + std::string(kUnit));
}

}  // namespace
}  // namespace qb::test
