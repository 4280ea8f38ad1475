// Rewarded-ad buttons: five paid uses a day per kind, the reset on a new device date, no count
// without a connection or for an ad that did not pay, and the count taken from the store.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/prefs/prefs_system.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/popup/anmation_test.h"
#include "game/rewards/ad_button.h"
#include "support/test_engine.h"

namespace quibbo {
namespace {

// Tests the daily limit on rewarded-ad buttons with the level, the no-internet panel and the
// calendar replaced by static hooks. OnBtnClick stands for the tap and AddCoinsAnimation for the
// ad having paid, and only the second raises the stored count. The hooks record offers and panels
// in the fixture, and date is the day the buttons see. Each test sets reachability first, then
// makes its buttons, whose first frame already compares the stored date with today.
class AdButtonTest : public ::testing::Test {
  protected:
    AdButtonTest() {
        AdButton::levelOffer = [this](RewardType type) {
            offers.push_back(type);
            return true;
        };
        AdButton::showNoInternetPanel = [this] {
            ++noInternetPanels;
            return true;
        };
        // Reads the member at each call, so a test moves to another day just by assigning date.
        AdButton::today = [this] { return date; };
    }
    // The hooks are static and capture this fixture, so they must be cleared before it dies or
    // they would point into a destroyed object.
    ~AdButtonTest() override {
        AdButton::levelOffer = nullptr;
        AdButton::showNoInternetPanel = nullptr;
        AdButton::today = nullptr;
    }

    // The type is set before the step because the first frame depends on it: the kind's name is
    // part of the keys under which its count and date are stored.
    AdButton& button(RewardType type) {
        qb::GameObject& o = engine.activeScene().createObject(rewardTypeName(type) + "Button");
        o.transform().setPosition({3.f, 4.f, 0.f});
        auto& b = o.addComponent<AdButton>();
        b.type = type;
        engine.step();  // its first frame
        return b;
    }
    // Builds the key itself instead of using the button's saveKey, so a change in the stored names
    // would fail the tests.
    int count(RewardType type) {
        return store.getInt("AdLimit_" + rewardTypeName(type) + "_Count");
    }

    qb::test::TestEngine engine;
    qb::Prefs& store =
        engine.addSystem(std::make_unique<qb::PrefsSystem>(qb::Prefs::inMemory())).store();
    qb::NetworkSystem& network = engine.addSystem(std::make_unique<qb::NetworkSystem>());
    qb::LogCapture log;
    std::string date = "2026-12-24";
    std::vector<RewardType> offers;
    int noInternetPanels = 0;
};

TEST_F(AdButtonTest, FivePaidUsesADayThenTheLimit) {
    network.forceReachable(true);
    AdButton& star = button(RewardType::ExtraStar);
    EXPECT_EQ(star.saveKey, "AdLimit_ExtraStar");
    // A tap while online turns the popup switch on. This tap is never paid, so it uses up none of
    // the five; its offer is cleared to keep the later totals simple.
    AnmationTest::allowAnimation = false;
    star.OnBtnClick();
    EXPECT_TRUE(AnmationTest::allowAnimation);
    offers.clear();
    for (int use = 1; use <= AdButton::DAILY_LIMIT; ++use) {
        star.OnBtnClick();
        star.AddCoinsAnimation();  // the ad paid
        EXPECT_EQ(count(RewardType::ExtraStar), use);
    }
    EXPECT_EQ(log.count("Ad rewarded! Usage today: 5/5"), 1);
    EXPECT_EQ(offers.size(), 5u);
    // The sixth tap after five paid uses makes no offer and only logs the limit.
    star.OnBtnClick();
    EXPECT_EQ(offers.size(), 5u);
    EXPECT_EQ(log.count("Daily limit reached for this reward."), 1);

    // Another kind keeps its own count.
    AdButton& skip = button(RewardType::SkipLevel);
    skip.OnBtnClick();
    EXPECT_EQ(offers.back(), RewardType::SkipLevel);
}

TEST_F(AdButtonTest, ASpentKindGreysItsButtonsOutUntilANewDay) {
    network.forceReachable(true);
    AdButton& coins = button(RewardType::ExtraCoins);
    auto& tap = coins.gameObject().addComponent<qb::Button>();
    coins.label = coins.gameObject().addComponent<qb::Text>();
    // The label arrives after the button's first frame, so the caption restored on the new day
    // cannot have been taken in that frame.
    coins.label->text = "+10 coins";
    qb::GameObject& other = engine.activeScene().createObject("OtherCoinsButton");
    auto& twinTap = other.addComponent<qb::Button>();
    other.addComponent<AdButton>().type = RewardType::ExtraCoins;
    engine.step();
    for (int use = 1; use <= AdButton::DAILY_LIMIT; ++use) {
        // Checked before each use, the fifth included: with four uses counted the button must
        // still accept a tap.
        EXPECT_TRUE(tap.interactable) << use;
        coins.OnBtnClick();
        coins.AddCoinsAnimation();
    }
    EXPECT_FALSE(tap.interactable);
    EXPECT_EQ(coins.label->text, "Come back tomorrow");
    EXPECT_FALSE(twinTap.interactable);  // every button of the kind

    date = "2026-12-25";
    // Switching the object off and on is enough to notice the new date and restore button and
    // caption; no tap is needed.
    coins.gameObject().setActive(false);
    coins.gameObject().setActive(true);
    EXPECT_TRUE(tap.interactable);
    EXPECT_EQ(coins.label->text, "+10 coins");
}

TEST_F(AdButtonTest, ANewDeviceDateStartsTheCountAgain) {
    network.forceReachable(true);
    // A spent count from the day before, which must not block the new day.
    store.setInt("AdLimit_ExtraCoins_Count", 5);
    store.setString("AdLimit_ExtraCoins_LastDate", "2026-12-23");
    AdButton& coins = button(RewardType::ExtraCoins);
    EXPECT_EQ(count(RewardType::ExtraCoins), 0);  // reset when the button starts
    EXPECT_EQ(store.getString("AdLimit_ExtraCoins_LastDate"), "2026-12-24");

    // The date changes while the button is already running, so this time the tap itself has to do
    // the reset. The ad is offered but not paid, which leaves the count at 0.
    store.setInt("AdLimit_ExtraCoins_Count", 5);
    date = "2026-12-25";
    coins.OnBtnClick();
    EXPECT_EQ(count(RewardType::ExtraCoins), 0);
    EXPECT_EQ(offers, std::vector<RewardType>{RewardType::ExtraCoins});

    // An older save's date in a regional form counts as earlier than any.
    for (const char* regional : {"12/24/26", "31.12.2026"}) {
        // Compared as plain text, 12/24/26 sorts before 2026-12-25 but 31.12.2026 sorts after it,
        // so the second form needs more than a text comparison to count as earlier.
        store.setInt("AdLimit_ExtraCoins_Count", 5);
        store.setString("AdLimit_ExtraCoins_LastDate", regional);
        coins.OnBtnClick();
        EXPECT_EQ(count(RewardType::ExtraCoins), 0) << regional;
    }
}

// The latest date the game has seen counts: a clock put back keeps the day's count, and put
// forward again to that day it starts no new one.
TEST_F(AdButtonTest, AClockPutBackAndForthStartsNoNewDay) {
    network.forceReachable(true);
    AdButton& coins = button(RewardType::ExtraCoins);
    // Five paid views without a tap use up the day.
    for (int use = 0; use < AdButton::DAILY_LIMIT; ++use) coins.AddCoinsAnimation();
    for (const char* day : {"2026-12-23", "2026-12-24", "2026-12-20", "2026-12-24"}) {
        date = day;
        offers.clear();
        coins.OnBtnClick();
        EXPECT_TRUE(offers.empty()) << day;
        // Paying while the clock is behind must not move the stored date back, or returning to the
        // 24th would look like a new day.
        coins.AddCoinsAnimation();  // a view paid elsewhere
        EXPECT_EQ(store.getString("AdLimit_ExtraCoins_LastDate"), "2026-12-24") << day;
    }
    // Only a date later than the latest one seen opens a new day.
    date = "2026-12-25";
    coins.OnBtnClick();
    EXPECT_EQ(offers, std::vector<RewardType>{RewardType::ExtraCoins});
}

TEST_F(AdButtonTest, AdsThatDoNotPayCountNothing) {
    network.forceReachable(true);
    AdButton& skip = button(RewardType::SkipLevel);
    // Six taps are one more than the daily limit, so if unpaid taps were counted the last would
    // make no offer.
    for (int tap = 0; tap < 6; ++tap) skip.OnBtnClick();  // each ad closed early
    EXPECT_EQ(offers.size(), 6u);
    EXPECT_EQ(count(RewardType::SkipLevel), 0);
}

TEST_F(AdButtonTest, OfflineTheTapShowsTheNoInternetPanelOnly) {
    network.forceReachable(false);
    AdButton& coins = button(RewardType::ExtraCoins);
    AnmationTest::allowAnimation = true;
    coins.OnBtnClick();
    EXPECT_FALSE(AnmationTest::allowAnimation);  // a later coin popup stays still
    EXPECT_EQ(noInternetPanels, 1);
    EXPECT_TRUE(offers.empty());
    EXPECT_EQ(count(RewardType::ExtraCoins), 0);
}

TEST_F(AdButtonTest, APaidViewStartedElsewhereCountsFromTheStoredValue) {
    network.forceReachable(true);
    store.setInt("AdLimit_SkipLevel_Count", 3);
    // The stored date is today's, so the first frame keeps the count of 3 instead of resetting it,
    // and one paid view makes it 4.
    store.setString("AdLimit_SkipLevel_LastDate", date);
    AdButton& skip = button(RewardType::SkipLevel);  // never tapped in this scene
    skip.AddCoinsAnimation();
    EXPECT_EQ(count(RewardType::SkipLevel), 4);
    EXPECT_EQ(log.count("Ad rewarded! Usage today: 4/5"), 1);
}

TEST_F(AdButtonTest, TheCoinsButtonSparklesAtTheTapEvenWithoutALevel) {
    network.forceReachable(true);
    // Clearing the hook leaves the button with nobody to offer the ad to; the sparkle must not
    // depend on it.
    AdButton::levelOffer = nullptr;
    qb::GameObject& sparkle = engine.activeScene().createObject("Sparkle");
    // The template is inactive and serves only as the source of copies.
    sparkle.setActive(false);
    AdButton& coins = button(RewardType::ExtraCoins);
    coins.effectPrefab = sparkle;
    coins.destroyAfter = 0.5f;
    coins.OnBtnClick();
    std::vector<qb::GameObject*> copies;
    // A copy keeps the template's name, so the template itself is told apart by its address.
    for (const auto& o : engine.activeScene().objects())
        if (o->name() == "Sparkle" && o.get() != &sparkle) copies.push_back(o.get());
    ASSERT_EQ(copies.size(), 1u);
    // The copy appears where the button stands, at the position set by button().
    EXPECT_EQ(copies[0]->transform().position(), glm::vec3(3.f, 4.f, 0.f));
    // 0.6 s is just past the 0.5 s set in destroyAfter, so the copy must have been removed by
    // then.
    engine.run(0.6);
    int left = 0;
    for (const auto& o : engine.activeScene().objects()) left += o->name() == "Sparkle";
    EXPECT_EQ(left, 1);  // the copy is gone, the template stays
}

}  // namespace
}  // namespace quibbo
