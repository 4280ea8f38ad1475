// What a claim or a spin pays reaches the save file at once, before any later flush: a crash
// or a kill a moment after it keeps the reward and the calendar's next day.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/net/network.h"
#include "engine/prefs/prefs_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine_setup.h"
#include "game/progress/coin_manager.h"
#include "game/progress/saved_state.h"
#include "game/rewards/daily_rewards_manager_script.h"
#include "game/rewards/fortune_wheel.h"
#include "game/support/saved_store.h"
#include "support/test_engine.h"
#include "support/time_service_process.h"

namespace quibbo::test {
namespace {

using qb::test::TimeServiceProcess;

class SavedAtOnce : public ::testing::Test {
  protected:
    SavedAtOnce() {
        qb::app::installGameSystems(engine, saved.open(), qb::AudioOutput::Silent);
        canvas.addComponent<qb::Canvas>();
        canvas.addComponent<qb::RectTransform>();
        qb::network().forceReachable(true);
        engine.createObject("Wallet").addComponent<CoinManager>();
    }
    qb::GameObject& uiObject(const char* name) {
        qb::GameObject& o = engine.createObject(name, &canvas.transform());
        o.addComponent<qb::RectTransform>();
        return o;
    }

    SavedStore saved;  // before the engine, whose store writes into it
    qb::test::TestEngine engine;
    qb::GameObject& canvas = engine.createObject("Canvas");
};

TEST_F(SavedAtOnce, ADailyClaimKeepsItsCoinsAndTheNextDay) {
    TimeServiceProcess service({"--fake-time", "2026-03-10 12:00:00"});
    qb::prefs().setInt(keys::kDay, 3);
    qb::prefs().save();
    DailyRewardsManagerScript& calendar =
        uiObject("DailyRewards").addComponent<DailyRewardsManagerScript>();
    calendar.url = service.url();
    calendar.coinsValue = {10, 20, 30, 40, 50, 60, 100};
    for (int i = 0; i < 800 && !calendar.isTimeLoaded; ++i) {
        engine.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(calendar.isTimeLoaded);
    calendar.ClaimRewardButton();
    engine.step();
    EXPECT_EQ(saved.savedInt(keys::kTotalCoins), 50 + 30);
    EXPECT_EQ(saved.savedInt(keys::kDay), 4);
}

TEST_F(SavedAtOnce, AWheelsPrizeIsKept) {
    qb::GameObject& root = uiObject("Wheel");
    FortuneWheel& wheel = root.addComponent<FortuneWheel>();
    wheel.rotationRoot = uiObject("Disc");
    WheelItem item;
    item.id = "40";
    item.image = uiObject("Sector").addComponent<qb::Image>();
    wheel.items.push_back(std::move(item));
    wheel.minAngle = wheel.maxAngle = 360.f;
    engine.step();
    wheel.Spin();
    engine.run(7.5);  // a full turn at 50 degrees a second
    EXPECT_EQ(saved.savedInt(keys::kTotalCoins), 50 + 40);
}

}  // namespace
}  // namespace quibbo::test
