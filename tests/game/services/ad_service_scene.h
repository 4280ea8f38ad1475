#pragma once
// An engine with a store in a fresh folder, the ad service over a network of the test's
// choice, and scenes that hold the two ad managers (as the game's scenes do).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ads/ads.h"
#include "engine/ads/local_ad_network.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs_system.h"
#include "game/progress/saved_state.h"
#include "game/support/saved_store.h"
#include "game/services/adverra_manager.h"
#include "game/services/rewarded_ads.h"
#include "support/test_engine.h"

namespace quibbo::test {

class AdServiceScene : public ::testing::Test {
  protected:
    static qb::LocalAdSettings quick() {
        qb::LocalAdSettings s;
        s.initSeconds = 0.1;
        s.loadSeconds = 0.2;
        s.rewardedSeconds = 3.0;
        s.closeSeconds = 1.0;
        return s;
    }

    // Installs `network`, registers the scenes `names` (each with both managers, the banner
    // list `bannerScenes`, and `extra` for the scene of that name) and opens the first.
    void open(std::unique_ptr<qb::AdNetwork> network, std::vector<std::string> names,
              std::vector<std::string> bannerScenes = {"Game", "Level1", "Level2"},
              std::function<void(qb::Scene&)> extra = {}) {
        ads.install(std::move(network));
        for (const std::string& name : names)
            engine.registerScene(name, [this, bannerScenes, extra](qb::Scene& s) {
                s.createObject("AdverraManager").addComponent<AdverraManager>().bannerScenes =
                    bannerScenes;
                auto& rewarded = s.createObject("RewardedAds").addComponent<RewardedAds>();
                rewarded.rewardPaid = [this] { ++rewardHookCalls; };
                if (extra) extra(s);
            });
        engine.loadFirstScene(names.front());
    }
    qb::LocalAdNetwork& openHouse(qb::LocalAdSettings settings = quick(),
                                  std::vector<std::string> names = {"Game"}) {
        open(std::make_unique<qb::LocalAdNetwork>(settings), std::move(names));
        engine.run(settings.initSeconds + settings.loadSeconds + 0.1);
        return *ads.networkAs<qb::LocalAdNetwork>();
    }
    AdverraManager& manager() { return *AdverraManager::Instance; }
    RewardedAds& rewarded() { return *RewardedAds::Instance; }
    int deaths() { return store.getInt(keys::kGlobalDeathCounter); }

    SavedStore saved;  // before the engine, whose store writes into it
    qb::test::TestEngine engine;
    qb::Prefs& store = engine.addSystem(std::make_unique<qb::PrefsSystem>(saved.open())).store();
    qb::AdsSystem& ads =
        engine.addSystem(std::make_unique<qb::AdsSystem>(std::make_unique<qb::LocalAdNetwork>()));
    qb::LogCapture log;
    int rewardHookCalls = 0;
};

}  // namespace quibbo::test
