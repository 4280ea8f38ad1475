// The ad service of the game: interstitials after losses, the rewarded ad's retries and
// reward, and the banner per scene.
#include <algorithm>
#include <cmath>

#include "ad_service_scene.h"
#include "game/services/banner.h"

namespace quibbo {
namespace {

using test::AdServiceScene;

// Each loss adds one to the stored count. The fifth finds an ad ready, shows it and sets the count
// back to 0. openHouse() has already run 0.1 + 0.2 + 0.1 s, so the first interstitial is loaded
// before the first loss.
TEST_F(AdServiceScene, TheFifthLossShowsAReadyInterstitialAndStartsCountingAgain) {
    qb::LocalAdNetwork& network = openHouse();
    for (int loss = 1; loss <= 4; ++loss) {
        manager().LogLoss();
        EXPECT_EQ(deaths(), loss);
        EXPECT_FALSE(network.showing());
    }
    EXPECT_EQ(saved.savedInt(keys::kGlobalDeathCounter), 4);  // saved at once: kept by a restart
    manager().LogLoss();
    ASSERT_TRUE(network.showing());
    EXPECT_EQ(network.showing()->format, qb::AdFormat::Interstitial);
    EXPECT_EQ(saved.savedInt(keys::kGlobalDeathCounter), 0);

    // The hidden interstitial is followed by the next load.
    engine.run(1.1);
    // quick() sets closeSeconds to 1.0, so the 1.1 s run above gets past that wait and the close
    // goes through.
    EXPECT_TRUE(network.close());
    // A load takes 0.2 s here; the rest leaves room for the reports to arrive over a few frames.
    engine.run(0.4);
    EXPECT_TRUE(ads.isInterstitialReady(manager().interstitialAdUnitId));
}

// A count that reached five is kept while nothing can be shown. Here 4 becomes 5 with no ad, and
// the loss after that shows one and resets to 0, so the manager must not act on exactly five
// alone.
TEST_F(AdServiceScene, WithoutAReadyInterstitialTheNextLossTriesAgain) {
    qb::LocalAdSettings slow = quick();
    slow.loadSeconds = 2.0;
    open(std::make_unique<qb::LocalAdNetwork>(slow), {"Game"});
    engine.run(0.2);  // started; the first interstitial still loading
    store.setInt(keys::kGlobalDeathCounter, 4);
    manager().LogLoss();
    qb::LocalAdNetwork& network = *ads.networkAs<qb::LocalAdNetwork>();
    EXPECT_FALSE(network.showing());
    EXPECT_EQ(deaths(), 5);
    // Longer than the whole 2.0 s load, so the interstitial is ready whatever part of it had
    // already passed.
    engine.run(2.1);
    manager().LogLoss();
    EXPECT_TRUE(network.showing());
    EXPECT_EQ(deaths(), 0);
}

// Answers every load at once: failures while `failing` is set.
class ScriptedNetwork : public qb::AdNetwork {
  public:
    // Read at each load, so a test can switch between failure and success in the middle of a run.
    bool failing = true;
    std::vector<double> rewardedLoads;  // real time of each rewarded load asked for
    // Must be set before the network is installed, because load() reads the clock through it.
    qb::Engine* engine = nullptr;

    void initialise(qb::AdsSystem& ads, const std::string&) override {
        ads.post({qb::AdReport::Kind::Initialised, {}, {}, {}});
    }
    // Both formats get an answer, but only rewarded loads are timed, so the interstitial's own
    // loads do not disturb the measured gaps.
    void load(qb::AdsSystem& ads, qb::AdFormat format, const std::string& unit) override {
        if (format == qb::AdFormat::Rewarded)
            rewardedLoads.push_back(engine->time().realtimeSinceStartup);
        if (failing)
            ads.post({qb::AdReport::Kind::LoadFailed, format, unit, "No fill"});
        else
            ads.post({qb::AdReport::Kind::Loaded, format, unit, {}});
    }
    void show(qb::AdsSystem&, qb::AdFormat, const std::string&) override {}
};

TEST_F(AdServiceScene, FailedRewardedLoadsAreRetriedWithADoublingDelay) {
    auto owned = std::make_unique<ScriptedNetwork>();
    // open() takes ownership of the network. Moving the unique_ptr leaves the object where it is,
    // so this reference stays good.
    ScriptedNetwork& network = *owned;
    network.engine = &engine;
    open(std::move(owned), {"Game"});
    engine.time().timeScale = 0.f;  // the lose panel: the retries still run
    // The loads fall at about 0, 2, 6, 14 and 30 s, which makes five by 30.5 s. The next is not
    // due until about 62 s.
    engine.run(2 + 4 + 8 + 16 + 0.5);
    // The first load, then one after each delay (a frame or two late, as callbacks are).
    ASSERT_EQ(network.rewardedLoads.size(), 5u);
    const double expected[] = {2, 4, 8, 16};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(network.rewardedLoads[i + 1] - network.rewardedLoads[i], expected[i], 0.05);
    EXPECT_EQ(rewarded().retryAttempt, 5);  // the fifth failed too: 32 s to the next

    network.failing = false;
    // The wait after the fifth failure is 32 s, so this run reaches the sixth load, which now
    // succeeds.
    engine.run(32.1);
    EXPECT_EQ(rewarded().retryAttempt, 0);  // a success resets the delay
    network.failing = true;
    rewarded().LoadRewardedAd();
    // Taken after the load asked for by hand, so the one more expected below is its retry. With
    // the attempts back at 0 that retry comes after 2 s, and the following one would need 4 s
    // more.
    const std::size_t before = network.rewardedLoads.size();
    engine.run(2.1);
    EXPECT_EQ(network.rewardedLoads.size(), before + 1);

    // The delay doubles up to 2^6 = 64 s and stays there: attempt 9 also gives 64, not 512.
    EXPECT_EQ(RewardedAds::retryDelay(6), 64.0);
    EXPECT_EQ(RewardedAds::retryDelay(9), 64.0);
}

// Without a wallet in the scene the view pays the stored balance: a new player's 50, both keys.
TEST_F(AdServiceScene, EachCompletedViewPaysTenCoinsThenTellsTheSubscribersAndTheHook) {
    qb::LocalAdNetwork& network = openHouse();
    std::vector<std::string> order;
    const HandlerList::Key key{this, "HandleTest"};
    RewardedAds::OnRewardSuccess.add(key, [&] {
        // The handler takes itself off the list while the list is calling it, so the list has to
        // allow removal during a call.
        RewardedAds::OnRewardSuccess.remove(key);
        order.push_back("handler, coins " + std::to_string(store.getInt(keys::kCoins)));
    });
    // Replaces the hook that the fixture's scene set, so that handler and hook write into the same
    // list.
    rewarded().rewardPaid = [&] { order.push_back("hook"); };

    rewarded().ShowRewardedAd();
    EXPECT_TRUE(log.contains("getting"));
    network.watchToEnd();
    // The end of the view reaches the game as a report, which needs a frame to be handled.
    engine.step();
    // The handler already reads 60 (50 + 10), so the coins are stored before anyone is told, and
    // the hook comes last.
    EXPECT_EQ(order, (std::vector<std::string>{"handler, coins 60", "hook"}));
    EXPECT_EQ(saved.savedInt(keys::kCoins), 60);
    EXPECT_EQ(saved.savedInt(keys::kTotalCoins), 60);

    // The next view (loaded again after the last one was hidden) pays its own 10 only.
    engine.run(0.3);
    rewarded().ShowRewardedAd();
    network.watchToEnd();
    engine.step();
    EXPECT_EQ(store.getInt(keys::kCoins), 70);
    // Two entries from the first view and only the hook from the second, as the handler removed
    // itself.
    EXPECT_EQ(order.size(), 3u);
    EXPECT_FALSE(RewardedAds::OnRewardSuccess.contains(key));
}

TEST_F(AdServiceScene, WithNoAdReadyShowingStartsALoadAndShowsNothing) {
    qb::LocalAdSettings missing = quick();
    // With a fill of 0 no load brings an ad, so the rewarded ad is never ready.
    missing.fill = 0.0;
    qb::LocalAdNetwork& network = openHouse(missing);
    rewarded().ShowRewardedAd();
    engine.step();
    EXPECT_FALSE(network.showing());
    // No reward was paid, so not even the starting balance of 50 has been written.
    EXPECT_EQ(store.getInt(keys::kCoins), 0);
}

TEST_F(AdServiceScene, AnAdThatFailedToShowIsLoadedAgainAtOnce) {
    qb::LocalAdSettings failing = quick();
    // Loads succeed but each attempt to show fails.
    failing.failShow = 1.0;
    openHouse(failing);
    const std::string unit = rewarded().adUnitId;
    ASSERT_TRUE(ads.isRewardedAdReady(unit));
    rewarded().ShowRewardedAd();
    engine.step();
    EXPECT_FALSE(ads.isRewardedAdReady(unit));
    // The shortest retry delay is 2 s, so an ad that is ready after 0.3 s was asked for without
    // that delay.
    engine.run(0.3);  // one load's time
    EXPECT_TRUE(ads.isRewardedAdReady(unit));
}

TEST_F(AdServiceScene, TheBannerFollowsTheSceneListUnlessTheSceneHoldsABanner) {
    qb::LocalAdSettings settings = quick();
    open(std::make_unique<qb::LocalAdNetwork>(settings), {"Start", "Levels1-10", "Shop"},
         {"Levels1-10"}, [](qb::Scene& s) {
             // Shop is not in the banner list, so only this component can make the banner show
             // there.
             if (s.name() == "Shop") s.createObject("Banner").addComponent<BANNER>();
         });
    auto bannerShown = [this] {
        const auto& banners = ads.banners();
        auto it = banners.find(manager().bannerAdUnitId);
        return it != banners.end() && it->second.visible;
    };
    engine.run(0.5);
    ASSERT_EQ(ads.banners().size(), 1u);
    EXPECT_FALSE(bannerShown());  // created hidden
    EXPECT_EQ(ads.banners().begin()->second.background, glm::vec4(0, 0, 0, 1));
    EXPECT_TRUE(log.contains("Banner Loaded"));

    // Going back to Start after each scene with a banner checks that it is hidden again, whether
    // the list or the component had shown it.
    for (auto [scene, shown] :
         {std::pair{"Levels1-10", true}, {"Start", false}, {"Shop", true}, {"Start", false}}) {
        engine.loadScene(scene);
        engine.step(2);
        EXPECT_EQ(bannerShown(), shown) << scene;
    }
    // One creation over all the scene loads: the banner is shown and hidden, not made anew.
    EXPECT_EQ(log.count("Banner: Creating..."), 1);
}

TEST_F(AdServiceScene, BeforeTheSdkIsInitialisedSceneLoadsLeaveTheBannerAlone) {
    qb::LocalAdSettings slowStart = quick();
    // Far longer than the few frames this test runs, so the scene loads come before the network
    // has reported in.
    slowStart.initSeconds = 5.0;
    open(std::make_unique<qb::LocalAdNetwork>(slowStart), {"Start", "Levels1-10"}, {"Levels1-10"});
    engine.loadScene("Levels1-10");
    engine.step(2);
    EXPECT_FALSE(manager().isInitialized);
    EXPECT_TRUE(ads.banners().empty());
}

TEST_F(AdServiceScene, LaterCopiesOfTheManagersRemoveThemselves) {
    // Both scenes build both managers, so the second load brings a rival copy of each.
    openHouse(quick(), {"Start", "Levels1-10"});
    AdverraManager* first = AdverraManager::Instance.get();
    RewardedAds* firstRewarded = RewardedAds::Instance.get();
    engine.loadScene("Levels1-10");
    engine.step(2);
    // It must be the first copy that survives, since a new one would start without the old one's
    // state.
    EXPECT_EQ(AdverraManager::Instance.get(), first);
    EXPECT_EQ(RewardedAds::Instance.get(), firstRewarded);
    EXPECT_EQ(engine.findObjectsOfType<AdverraManager>().size(), 1u);
    EXPECT_EQ(engine.findObjectsOfType<RewardedAds>().size(), 1u);
}

}  // namespace
}  // namespace quibbo
