// The house ads on the screen: the banner strip on its background, the full-screen ad with
// its countdown, and the close button through the real touch routing.
#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_script.h"

namespace qb::test {
namespace {

// Checks what the house ads put on the screen by looking up interface objects by name while the ad
// service runs. Ads are requested through the service, the engine is run to pass load and
// countdown times, and the close button is pressed through the interface. The lookup helpers treat
// a missing object as not shown, and text() expects a found object to carry a Text component.
class HouseAdView : public AdsTest {
  protected:
    bool shown(std::string_view name) { return engine.find(name) != nullptr; }
    std::string text(std::string_view name) {
        GameObject* o = engine.find(name);
        return o ? o->getComponent<Text>()->text : "(none)";
    }
};

TEST_F(HouseAdView, TheBannerIsAStripOnItsBackground) {
    startedNetwork();
    ads.createBanner(kUnit, BannerPosition::BottomCenter);
    // The colour is set while the banner is hidden and must still be there once it is shown.
    ads.setBannerBackgroundColor(kUnit, {0.f, 0.f, 0.f, 1.f});
    engine.step();
    EXPECT_FALSE(shown("AdBanner"));  // created hidden
    ads.showBanner(kUnit);
    engine.step();
    ASSERT_TRUE(shown("AdBanner"));
    EXPECT_FALSE(shown("AdBannerAd"));  // its ad is still loading
    EXPECT_EQ(engine.find("AdBanner")->getComponent<Image>()->colour, glm::vec4(0, 0, 0, 1));
    engine.run(0.6);
    EXPECT_TRUE(shown("AdBannerAd"));
    ads.hideBanner(kUnit);
    engine.step();
    EXPECT_FALSE(shown("AdBanner"));
}

TEST_F(HouseAdView, TheRewardedAdCountsDownAndClosesByItsButton) {
    LocalAdNetwork& network = startedNetwork();
    ads.loadRewardedAd(kUnit);
    engine.run(0.6);
    EXPECT_FALSE(shown("AdScreen"));
    ads.showRewardedAd(kUnit);
    engine.run(1.0);
    ASSERT_TRUE(shown("AdScreen"));
    // The countdown is 5 s, and after 1.0 s of it 4 s remain.
    EXPECT_EQ(text("AdTimer"), "Reward in 4 s");
    // 5.1 s in total, so the reward is earned, yet the screen stays until the button is pressed.
    engine.run(4.1);
    EXPECT_EQ(text("AdTimer"), "Reward earned! Close the ad to collect it.");

    EXPECT_EQ(pressElement(engine, "AdCloseButton"), "");
    // The press travels as a touch, so the engine needs a few frames before the close shows.
    engine.step(3);
    EXPECT_FALSE(network.showing());
    EXPECT_FALSE(shown("AdScreen"));
    EXPECT_EQ(events.back(), "rewarded hidden " + std::string(kUnit));
}

TEST_F(HouseAdView, TheInterstitialsCloseButtonWaits) {
    LocalAdNetwork& network = startedNetwork();
    ads.loadInterstitial(kUnit);
    engine.run(0.6);
    ads.showInterstitial(kUnit);
    engine.run(0.5);
    // 2.0 - 0.5 leaves 1.5 s, which the label shows as 2.
    EXPECT_EQ(text("AdCloseLabel"), "2");
    // An empty result means the press was delivered, not that the ad closed.
    EXPECT_EQ(pressElement(engine, "AdCloseButton"), "");
    engine.step(3);
    EXPECT_TRUE(network.showing());  // too early: the press did nothing
    // With the 0.5 s and the three steps before it, this passes the 2.0 s wait.
    engine.run(1.6);
    EXPECT_EQ(pressElement(engine, "AdCloseButton"), "");
    engine.step(3);
    EXPECT_FALSE(network.showing());
}

}  // namespace
}  // namespace qb::test
