// The offers and the ads in the real level scenes: the panels' buttons, the house ads on the
// screen, the banner, and which daily count a paid view counts on.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ads/ads.h"
#include "engine/ads/local_ad_network.h"
#include "engine/net/network.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_script.h"
#include "game/art/icons.h"
#include "game/level/game_manager.h"
#include "game/progress/coin_manager.h"
#include "game/progress/saved_state.h"
#include "game/services/rewarded_ads.h"
#include "game/support/level_scene_fixture.h"

namespace quibbo::test {
namespace {

class AdOffersInScene : public LevelSceneTest {
  protected:
    qb::LocalAdNetwork& house() {
        return *engine.findSystem<qb::AdsSystem>()->networkAs<qb::LocalAdNetwork>();
    }
    void giveWallet(int coins) {
        if (!CoinManager::Instance) {
            store().setInt(keys::kTotalCoins, coins);
            engine.createObject("Wallet").addComponent<CoinManager>();
        }
        CoinManager::Instance->totalCoins = coins;
    }
    void die() {
        GameManager::Instance->viewYouLosePanel(DeathCause::FellOff);
        engine.run(0.8);  // the panel shows after 0.25 s and has risen into place by then
        ASSERT_TRUE(active("LosePanel"));
    }
    bool bannerShown() {
        for (const auto& [unit, banner] : engine.findSystem<qb::AdsSystem>()->banners())
            if (banner.visible) return true;
        return false;
    }
};

// Every offer that plays a video says so before the tap: its button carries the video mark.
TEST_F(AdOffersInScene, EveryRewardedOfferIsMarkedWithTheVideoIcon) {
    playLevel(3);
    std::vector<std::string> marked;
    const std::function<void(const qb::Transform&)> walk = [&](const qb::Transform& at) {
        const qb::GameObject& object = at.gameObject();
        if (object.getComponent<AdButton>()) {
            const qb::Transform* mark = at.find(object.name() + "VideoMark");
            const qb::Image* picture =
                mark ? mark->gameObject().getComponent<qb::Image>() : nullptr;
            if (picture && picture->sprite == icon::kVideo) marked.push_back(object.name());
            EXPECT_TRUE(picture) << object.name() << " has no video mark";
        }
        for (const qb::Transform* child : at.children()) walk(*child);
    };
    walk(find("Levels_Canvas")->transform());
    std::sort(marked.begin(), marked.end());
    EXPECT_EQ(marked, (std::vector<std::string>{"ExtraCoinsButton", "ExtraStarButton",
                                                "FreeCoinsButton", "SkipButton"}));
}

TEST_F(AdOffersInScene, AContinuedLevelCannotBeContinuedAgain) {
    playLevel(2);
    giveWallet(20);
    EXPECT_TRUE(bannerShown());  // the level scenes carry the banner
    die();
    press("ContinueButton");
    // Continuing costs 7 coins: 20 - 7 = 13.
    EXPECT_EQ(CoinManager::Instance->totalCoins, 13);
    EXPECT_FALSE(active("LosePanel"));
    EXPECT_TRUE(active("Quibbo"));
    die();
    // The 13 coins left would pay for another continue, so the button is disabled because the
    // level was already continued, not for lack of money.
    auto interactable = qb::interactableOf(engine, "ContinueButton");
    ASSERT_TRUE(interactable.has_value());
    EXPECT_FALSE(*interactable);
}

TEST_F(AdOffersInScene, TheNotEnoughCoinsMessageClosesBackToTheLosePanel) {
    playLevel(2);
    // One coin short of the price of 7, the closest amount that must be refused; the total is
    // still 6 at the end.
    giveWallet(6);
    die();
    press("ContinueButton");
    EXPECT_TRUE(active("NotEnoughCoinsPanel"));
    EXPECT_FALSE(active("LosePanel"));
    press("NotEnoughCoinsPanelOkButton");
    EXPECT_FALSE(active("NotEnoughCoinsPanel"));
    EXPECT_TRUE(active("LosePanel"));
    EXPECT_EQ(CoinManager::Instance->totalCoins, 6);
}

TEST_F(AdOffersInScene, OfflineTheSkipShowsTheNoInternetPanelWhichOkCloses) {
    playLevel(2);
    die();
    // Cut off only once the lose panel is up, so the press itself meets the missing connection and
    // no ad may open.
    qb::network().forceReachable(false);
    press("SkipButton");
    EXPECT_TRUE(active("NoInternetPanel"));
    EXPECT_FALSE(house().showing());
    press("NoInternetPanelOkButton");
    EXPECT_FALSE(active("NoInternetPanel"));
    EXPECT_TRUE(active("LosePanel"));
}

// A swipe made out of habit may start on the skip button: it starts no ad, a tap on it still
// does.
TEST_F(AdOffersInScene, ASwipeThatStartsOnTheSkipButtonStartsNoAdATapDoes) {
    qb::network().forceReachable(true);
    playLevel(2);
    engine.run(1.5);  // the first rewarded ad has loaded
    die();
    const glm::vec2 skip =
        find("SkipButton")->getComponent<qb::RectTransform>()->screenQuad().center();
    for (glm::vec2 way : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1)}) {
        input().touchDown(0, skip);
        engine.step();
        input().touchMove(0, skip + way * kSwipePixels);
        engine.step();
        input().touchUp(0, skip + way * kSwipePixels);
        engine.step();
    }
    engine.step(3);
    EXPECT_FALSE(house().showing());
    EXPECT_EQ(log.count("getting"), 0);
    press("SkipButton");
    EXPECT_TRUE(house().showing());
}

// Each offer's views count against its own kind's daily five, whichever buttons the level has.
TEST_F(AdOffersInScene, EachPaidViewCountsOnTheKindOfTheOfferItAnswers) {
    qb::network().forceReachable(true);
    playLevel(1);
    engine.run(1.5);  // the first rewarded ad has loaded
    for (int i = 0; i < 2; ++i) GameManager::Instance->increaseStarsNum();
    GameManager::Instance->viewNextLevelPanel();
    engine.run(1.1);
    press("ExtraStarButton");
    ASSERT_TRUE(house().showing());
    EXPECT_TRUE(active("AdScreen"));
    house().watchToEnd();
    engine.step(2);
    EXPECT_FALSE(active("AdScreen"));
    EXPECT_EQ(store().getInt(keys::levelCollectedStars(1)), 3);
    EXPECT_EQ(store().getInt("AdLimit_ExtraStar_Count"), 1);
    EXPECT_EQ(store().getInt("AdLimit_SkipLevel_Count"), 0);
    EXPECT_EQ(log.count("Ad rewarded! Usage today: 1/5"), 1);

    // A view no button asked for counts on none.
    engine.run(0.5);
    RewardedAds::Instance->ShowRewardedAd();
    house().watchToEnd();
    engine.step(2);
    EXPECT_EQ(store().getInt("AdLimit_ExtraStar_Count"), 1);
    EXPECT_EQ(log.count("Ad rewarded! Usage today: 2/5"), 0);
}

TEST_F(AdOffersInScene, ExtraCoinsPayTheWalletAndPlayTheCoinPopup) {
    qb::network().forceReachable(true);
    playLevel(1);
    giveWallet(20);
    engine.run(1.5);
    for (int i = 0; i < 3; ++i) GameManager::Instance->increaseStarsNum();
    GameManager::Instance->viewNextLevelPanel();
    engine.run(1.1);
    press("ExtraCoinsButton");
    house().watchToEnd();
    engine.step(2);
    EXPECT_EQ(CoinManager::Instance->totalCoins, 30);
    EXPECT_EQ(store().getInt(keys::kCoins), 30);
    EXPECT_GE(log.count("DailyRewardAD StartRotate"), 1);
    EXPECT_EQ(qb::textOf(engine, "CoinsRibbon"), "+10");
}

}  // namespace
}  // namespace quibbo::test
