// The result offers of a level: continue for coins, extra coins, extra star and skip, paid by
// rewarded ads from the house network; the loss counted by the ad service.
#include <gtest/gtest.h>

#include "engine/ads/ads.h"
#include "engine/ads/local_ad_network.h"
#include "engine/net/network.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/level/camera_follwer.h"
#include "game/level/level_numbers.h"
#include "game/progress/coin_manager.h"
#include "game/progress/saved_state.h"
#include "game/progress/stored_numbers.h"
#include "game/services/adverra_manager.h"
#include "game/services/rewarded_ads.h"
#include "game/support/level_scene.h"

namespace quibbo {
namespace {

// Drives the offers of the win and lose panels through a loaded level and checks the wallet, the
// stored values and the panels that result. The constructor installs an ad network with short
// timings, play() fills the wallet and loads a level, die() or winWith() ends the attempt, and an
// offer pressed on the manager is settled by watchAd() or closeAdEarly(). Handlers waiting for a
// reward gather in the static RewardedAds::OnRewardSuccess, so several tests count its entries.
// play() has to come first, since the other helpers act on the level it loads.
class Offers : public test::LevelScene {
  protected:
    Offers() {
        qb::network().forceReachable(true);
        qb::LocalAdSettings settings;
        // Starting takes 0.1 s and loading 0.2 s, which together fit the 0.3 s that play() runs;
        // longer times here need a longer run there.
        settings.initSeconds = 0.1;
        settings.loadSeconds = 0.2;
        settings.rewardedSeconds = 3.0;
        qb::ads().install(std::make_unique<qb::LocalAdNetwork>(settings));
    }

    // The game's level scene with a wallet of `coins`; without the rewarded-ad service when
    // asked.
    void play(int level, int coins = 50, bool withRewardedAds = true) {
        // Stored before the scene loads, because the level's wallet starts from the stored amount.
        store.setInt(keys::kTotalCoins, coins);
        loadLevel(level, [this, withRewardedAds](qb::Scene&) {
            // It has gone to the objects kept across loads already.
            if (!withRewardedAds && RewardedAds::Instance)
                engine.destroy(RewardedAds::Instance->gameObject());
        });
        engine.run(0.3);  // the first rewarded ad has loaded
    }
    qb::LocalAdNetwork& house() {
        return *engine.findSystem<qb::AdsSystem>()->networkAs<qb::LocalAdNetwork>();
    }
    // The ad on the screen runs to its end (or is closed early) and the answers arrive.
    void watchAd() {
        // A failed assertion leaves only this helper; the calling test carries on to its own
        // checks.
        ASSERT_TRUE(house().showing()) << "no ad on the screen";
        house().watchToEnd();
        engine.step();
    }
    // Ends the view without a reward. The run afterwards outlasts the 0.2 s load time, so a test
    // can show another ad straight away.
    void closeAdEarly() {
        ASSERT_TRUE(house().showing()) << "no ad on the screen";
        house().close();
        engine.step();
        engine.run(0.3);  // the next ad loads
    }
    // Reports the death to the manager directly instead of staging a collision, then gives the
    // lose panel time to appear.
    void die() {
        manager().viewYouLosePanel(DeathCause::Whisk);
        engine.run(0.3);
        ASSERT_TRUE(shown("LosePanel"));
    }
    // Collects the stars one by one before reporting the win, then runs long enough for the win
    // screen to come up before a test presses its offers.
    void winWith(int stars) {
        for (int i = 0; i < stars; ++i) manager().increaseStarsNum();
        manager().viewNextLevelPanel();
        engine.run(1.1);
    }
    int wallet() { return CoinManager::Instance->totalCoins; }
};

// Holds the wallet before the press, whether the continue is granted, and the balance expected
// afterwards in both the live counter and the store.
struct ContinueCase {
    int coins;
    bool resumed;
    int coinsAfter;
};

class Continue : public Offers, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(Continue, PaysSevenCoinsOrShowsTheNotEnoughCoinsPanel) {
    const ContinueCase c = GetParam();
    play(3, c.coins);
    qb::Transform& hero = this->hero().transform();
    const glm::vec3 start = hero.position();
    // Moves, turns and shrinks the hero and starts the camera's die effect, so the checks after
    // the continue prove that these were put back and do not just find untouched values.
    hero.setPosition(start + glm::vec3(-2.f, 0.f, 1.f));
    hero.setRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0, 0, -1)));
    hero.setLocalScale(glm::vec3(0.6f));
    camera().getComponent<CameraFollwer>()->applyDieEffect();
    engine.step(25);
    die();

    manager().OnContinuePressed();
    EXPECT_EQ(wallet(), c.coinsAfter);
    EXPECT_EQ(store.getInt(keys::kTotalCoins), c.coinsAfter);
    EXPECT_FALSE(shown("LosePanel"));
    EXPECT_EQ(shown("NotEnoughCoinsPanel"), !c.resumed);
    // A refused continue leaves the game stopped at time scale 0, so none of the resume checks
    // below apply.
    if (!c.resumed) {
        EXPECT_EQ(engine.time().timeScale, 0.f);
        return;
    }
    EXPECT_EQ(log.count("Continue Successful: Game Resumed"), 1);
    EXPECT_TRUE(this->hero().activeInHierarchy());
    EXPECT_EQ(hero.position(), start);
    // glm::quat takes w first, so this is the identity, no rotation.
    EXPECT_EQ(hero.rotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(hero.localScale(), glm::vec3(1.f));
    EXPECT_EQ(engine.time().timeScale, 1.f);
    EXPECT_FALSE(hud().pauseFlag);
    EXPECT_TRUE(shown("ScorePanel"));
    EXPECT_TRUE(manager().semaphore);
    EXPECT_FLOAT_EQ(camera().fieldOfView, manager().fov);
    auto* follower = camera().getComponent<CameraFollwer>();
    EXPECT_TRUE(follower->isEnabled);  // the die effect had started: it keeps following
    EXPECT_EQ(follower->target.get(), &this->hero());
    EXPECT_TRUE(this->hero().getComponent<qb::Rigidbody>()->isKinematic);  // as the scene made it
    EXPECT_FALSE(quibbo().rolling);
}

// The price is seven coins: 7 is just enough and leaves 0, while 6 is one short and stays 6.
INSTANTIATE_TEST_SUITE_P(Wallet, Continue,
                         ::testing::Values(ContinueCase{7, true, 0}, ContinueCase{6, false, 6}));

// Something still reaches the hero on the cake before the win screen: the attempt goes on.
TEST_F(Offers, AContinueAfterADeathThatFollowsTheCakeGivesTheHeroItsInputBack) {
    play(3);
    for (int i = 0; i < 2; ++i) manager().increaseStarsNum();
    manager().viewNextLevelPanel();
    die();
    manager().OnContinuePressed();
    const glm::vec3 start = hero().transform().position();
    engine.input().keyDown(qb::Key::Up);
    engine.step();
    engine.input().keyUp(qb::Key::Up);
    engine.run(0.5);
    // One press of Up rolls the hero one cell towards minus x; an unchanged x would mean its input
    // is still locked.
    EXPECT_NEAR(hero().transform().position().x, start.x - 1.f, 1e-4f) << "the hero is frozen";
    // With the 0.5 s before it this makes 2 s, more than the 1.1 s winWith() allows for the win
    // screen, so a win still pending from before the death would show.
    engine.run(1.5);
    EXPECT_FALSE(shown("WinPanel")) << "the cake before the death does not win";
}

TEST_F(Offers, EveryLossIsCountedByTheAdService) {
    play(2);
    die();
    EXPECT_EQ(store.getInt(keys::kGlobalDeathCounter), 1);
}

// Two stars are won and the reward lifts the stored count to 3. The score is read after the win
// and compared again after the reward, so the added star must bring no points.
TEST_F(Offers, AnExtraStarMakesThreeStoredStarsAndLeavesTheScore) {
    play(6);
    winWith(2);
    const int score = store.getInt(keys::kScore);
    EXPECT_TRUE(shown("ExtraStarButton"));
    manager().AddExtraStar();
    watchAd();
    EXPECT_EQ(store.getInt(keys::levelCollectedStars(6)), 3);
    EXPECT_EQ(store.getInt(keys::kScore), score);
    EXPECT_FALSE(shown("ExtraStarButton"));
    // Gives the star's image time to reach full opacity.
    engine.run(2.1);
    EXPECT_FLOAT_EQ(named("ExtraStar").getComponent<qb::Image>()->colour.a, 1.f);
}

// Three presses before the ad ends register one handler, so the single view pays 10 and 50 becomes
// 60. The handler is gone once it has paid, so a later view cannot pay through it again.
TEST_F(Offers, ExtraCoinsRaiseTheOneBalanceByTenOnceHoweverOftenPressed) {
    play(7);
    winWith(3);
    for (int press = 0; press < 3; ++press) manager().AddExtraCoins();
    EXPECT_EQ(RewardedAds::OnRewardSuccess.count(), 1);
    watchAd();
    EXPECT_EQ(wallet(), 60);
    EXPECT_EQ(store.getInt(keys::kTotalCoins), 60);
    // Both coin keys must hold the same amount, since they stand for one balance.
    EXPECT_EQ(store.getInt(keys::kCoins), 60);
    EXPECT_TRUE(RewardedAds::OnRewardSuccess.empty());
}

// The coins handler stays registered when the ad is closed early. The next full view, opened for
// the star, then settles both offers: 10 coins once, from 50 to 60, and the third star.
TEST_F(Offers, AnAdClosedEarlyLeavesItsOfferWaitingForTheNextFullView) {
    play(7);
    winWith(2);
    manager().AddExtraCoins();
    closeAdEarly();
    EXPECT_EQ(wallet(), 50);
    manager().AddExtraStar();
    watchAd();
    EXPECT_EQ(wallet(), 60);
    EXPECT_EQ(store.getInt(keys::levelCollectedStars(7)), 3);
    EXPECT_EQ(store.getInt(keys::kCoins), 60);  // one view, one payment
}

// Gives the level being skipped, the stored progress before the skip, and the progress expected
// after it.
struct SkipCase {
    const char* name;
    int level, furthest;
    int storedAfter;
};

class Skip : public Offers, public ::testing::WithParamInterface<SkipCase> {};

// Stored progress rises only when the skipped level is the furthest one: with 9 stored, skipping 4
// plays level 5 and keeps 9, while skipping 9 plays and stores 10.
TEST_P(Skip, PlaysTheNextLevelAndUnlocksItOnlyFromTheFurthest) {
    const SkipCase c = GetParam();
    store.setInt(keys::kCurrentLevelNumber, c.furthest);
    play(c.level);
    die();
    manager().SkipByAd();
    watchAd();
    EXPECT_EQ(log.count("Ad Finished: Skipping to next level."), 1);
    // There is no level after the last one: the skip ends the game with its finale.
    const bool last = c.level == kLastLevel;
    EXPECT_EQ(GameManager::levelToPlay, last ? c.level : c.level + 1);
    EXPECT_EQ(saved.savedInt(keys::kCurrentLevelNumber), c.storedAfter);
    engine.run(1.2);
    if (last)
        EXPECT_TRUE(shown("FinalePanel"));
    else
        EXPECT_TRUE(shown(levelObjectName()));
}

INSTANTIATE_TEST_SUITE_P(Levels, Skip,
                         ::testing::Values(SkipCase{"EarlierLevel", 4, 9, 9},
                                           SkipCase{"FurthestLevel", 9, 9, 10},
                                           SkipCase{"LastLevel", 50, 50, 50}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Offers, OfflineTheOffersShowTheNoInternetPanelAndRegisterNothing) {
    play(3);
    // The connection drops only after play() has given the first ad time to load, so the offer is
    // refused for the missing connection and not for want of an ad.
    qb::network().forceReachable(false);
    die();
    manager().SkipByAd();
    EXPECT_TRUE(shown("NoInternetPanel"));
    EXPECT_TRUE(RewardedAds::OnRewardSuccess.empty());
    EXPECT_FALSE(house().showing());
    manager().ExitAds();
    EXPECT_FALSE(shown("NoInternetPanel"));
}

// The skip's handler remains registered although no ad can start, and the missing service is
// logged once. The extra coins press must leave that log count at 1.
TEST_F(Offers, WithoutTheRewardedAdServiceTheSkipSaysSoAndStaysRegistered) {
    play(3, 50, false);
    die();
    manager().SkipByAd();
    EXPECT_EQ(log.count("RewardedAds Instance is missing!"), 1);
    EXPECT_EQ(RewardedAds::OnRewardSuccess.count(), 1);
    manager().AddExtraCoins();  // quietly
    EXPECT_EQ(log.count("RewardedAds Instance is missing!"), 1);

    hud().WatchAdForFreeCoins();
    EXPECT_EQ(log.count("لم يتم العثور على سكربت RewardedAds في المشهد!"), 1);
}

// A skip handler left unpaid belongs to the manager that registered it, and must leave the static
// list when the restart removes that manager. Otherwise the later view would also skip, and
// levelToPlay would be 4 instead of 3.
TEST_F(Offers, AManagerThatIsGoneTakesItsHandlersWithIt) {
    play(3);
    die();
    manager().SkipByAd();
    closeAdEarly();
    manager().RestartLevel();
    engine.run(1.2);
    EXPECT_TRUE(RewardedAds::OnRewardSuccess.empty());
    // A later view pays only the service's coins.
    engine.run(0.6);
    RewardedAds::Instance->ShowRewardedAd();
    watchAd();
    EXPECT_EQ(wallet(), 60);
    EXPECT_EQ(store.getInt(keys::kCoins), 60);
    EXPECT_EQ(GameManager::levelToPlay, 3);
}

}  // namespace
}  // namespace quibbo
