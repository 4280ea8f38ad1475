// The coin wallet: one per process across scene loads, saved at once; its display.
#include "game/progress/coin_manager.h"

#include <algorithm>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs_system.h"
#include "game/progress/display_coins.h"
#include "game/progress/saved_state.h"
#include "game/support/saved_store.h"
#include "support/test_engine.h"

namespace quibbo {
namespace {

// Runs the coin wallet and its display inside small scenes, over a store backed by a real file.
// Tests put counts in the store before the first scene loads, since the wallet takes its balance
// during that load, then change coins through CoinManager::Instance. Results are read in three
// places: the wallet's own total, the file through savedInt, and the display's text through shown.
// The display's text is read after a step, which gives it a frame to catch up.
class Wallet : public ::testing::Test {
  protected:
    Wallet() {
        // Scene "Shop" holds a wallet and a display; "Plain" only a display.
        engine.registerScene("Shop", [](qb::Scene& s) {
            s.createObject("Wallet").addComponent<CoinManager>();
            display(s);
        });
        engine.registerScene("Plain", [](qb::Scene& s) { display(s); });
    }
    static void display(qb::Scene& s) {
        qb::GameObject& o = s.createObject("Coins");
        o.addComponent<DisplayCoins>().totalCoinsText = o.addComponent<qb::Text>();
    }
    std::string shown() { return engine.find("Coins")->getComponent<qb::Text>()->text; }
    // Used for later scene changes: two steps pass before a caller looks at the new scene's
    // objects.
    void load(const char* scene) {
        engine.loadScene(scene);
        engine.step(2);
    }

    // The folder must outlive the engine, whose preference system works in it; members are
    // destroyed in reverse order.
    test::SavedStore saved;
    qb::test::TestEngine engine;
    qb::Prefs& store = engine.addSystem(std::make_unique<qb::PrefsSystem>(saved.open())).store();
    qb::LogCapture log;
};

TEST_F(Wallet, StartsAtFiftyAndSavesEachChangeAtOnce) {
    engine.loadFirstScene("Shop");
    engine.step();
    ASSERT_TRUE(CoinManager::Instance);
    EXPECT_EQ(CoinManager::Instance->GetTotalCoins(), 50);
    // Opening with the default 50 writes nothing, so the key stays absent until the first change.
    // AddCoins then takes a negative amount: 50 - 8 = 42.
    EXPECT_FALSE(store.hasKey(keys::kTotalCoins));

    CoinManager::Instance->AddCoins(-8);
    EXPECT_EQ(saved.savedInt(keys::kTotalCoins), 42);
    EXPECT_EQ(log.count("Coins Saved in Storage: 42"), 1);
}

TEST_F(Wallet, EveryChangeWritesTheBalanceUnderBothKeys) {
    engine.loadFirstScene("Shop");
    // The wallet is usable straight after the load, without a step.
    CoinManager::Instance->AddCoins(10);
    EXPECT_EQ(saved.savedInt(keys::kTotalCoins), 60);
    EXPECT_EQ(saved.savedInt(keys::kCoins), 60);
    EXPECT_TRUE(CoinManager::Instance->SpendCoins(7));
    EXPECT_EQ(saved.savedInt(keys::kTotalCoins), 53);
    EXPECT_EQ(saved.savedInt(keys::kCoins), 53);
}

// A save's two coin counts, as older versions left them, and the one balance the wallet
// opens with. Only two counts that differ are written (saved at once) and logged.
struct StoredCounts {
    const char* name;
    std::optional<int> totalCoins, coins;
    int balance;
    // True only when both counts exist and differ.
    bool converges;
};

class WalletOpensOnASave : public Wallet, public ::testing::WithParamInterface<StoredCounts> {};

TEST_P(WalletOpensOnASave, WithTheLargerOfTheTwoCounts) {
    const StoredCounts& c = GetParam();
    if (c.totalCoins) store.setInt(keys::kTotalCoins, *c.totalCoins);
    if (c.coins) store.setInt(keys::kCoins, *c.coins);
    engine.loadFirstScene("Shop");
    engine.step();
    EXPECT_EQ(CoinManager::Instance->totalCoins, c.balance);
    EXPECT_EQ(shown(), std::to_string(c.balance));
    // Matched by the start of the message, so the text after it may vary from row to row.
    const auto differed = std::count_if(log.lines().begin(), log.lines().end(), [](auto& line) {
        return line.message.starts_with("Coin counts differed");
    });
    EXPECT_EQ(differed, c.converges ? 1 : 0);
    if (c.converges) {
        EXPECT_EQ(saved.savedInt(keys::kTotalCoins), c.balance);
        EXPECT_EQ(saved.savedInt(keys::kCoins), c.balance);
    } else {
        // Without a difference the keys stay as they were found: a missing count is not filled in
        // from the other one.
        EXPECT_EQ(store.hasKey(keys::kTotalCoins), c.totalCoins.has_value());
        EXPECT_EQ(store.hasKey(keys::kCoins), c.coins.has_value());
    }
}

// Equal guards against a needless rewrite when both counts are 80. The rows with one count take
// that count, and the row with none opens at 50.
INSTANTIATE_TEST_SUITE_P(
    Counts, WalletOpensOnASave,
    ::testing::Values(StoredCounts{"WalletAhead", 125, 110, 125, true},
                      StoredCounts{"CaptionAhead", 60, 70, 70, true},
                      StoredCounts{"Equal", 80, 80, 80, false},
                      StoredCounts{"OnlyTheWallet", 20, std::nullopt, 20, false},
                      StoredCounts{"OnlyTheCaption", std::nullopt, 90, 90, false},
                      StoredCounts{"NewPlayer", std::nullopt, std::nullopt, 50, false}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(Wallet, ReadsTheStoredBalance) {
    store.setInt(keys::kTotalCoins, 12);
    engine.loadFirstScene("Shop");
    EXPECT_EQ(CoinManager::Instance->totalCoins, 12);
}

TEST_F(Wallet, SpendsOnlyWhatItHolds) {
    engine.loadFirstScene("Shop");
    CoinManager& wallet = *CoinManager::Instance;
    // Assigning the field directly bypasses saving. The refused spend writes nothing either, so
    // the key is still missing from the file.
    wallet.totalCoins = 6;
    EXPECT_FALSE(wallet.SpendCoins(7));
    EXPECT_EQ(wallet.totalCoins, 6);
    EXPECT_EQ(saved.savedInt(keys::kTotalCoins), std::nullopt);

    // The boundary case: spending exactly what is held succeeds. The 0 must be stored, because an
    // absent key would open as 50 next time.
    wallet.totalCoins = 7;
    EXPECT_TRUE(wallet.SpendCoins(7));
    EXPECT_EQ(wallet.totalCoins, 0);
    EXPECT_EQ(saved.savedInt(keys::kTotalCoins), 0);
}

TEST_F(Wallet, TheFirstWalletOutlivesLaterScenesAndTheirCopies) {
    engine.loadFirstScene("Shop");
    engine.step();
    CoinManager* first = CoinManager::Instance.get();
    first->AddCoins(5);

    // Plain has no wallet of its own, so this load shows that the first one survives. Loading Shop
    // again creates a second, which must go without replacing the first or resetting its 50 + 5
    // coins.
    load("Plain");
    load("Shop");
    EXPECT_EQ(CoinManager::Instance.get(), first);
    EXPECT_EQ(first->totalCoins, 55);
    EXPECT_EQ(engine.findObjectsOfType<CoinManager>().size(), 1u);
    EXPECT_EQ(shown(), "55");
}

TEST_F(Wallet, DisplayFollowsTheWallet) {
    engine.loadFirstScene("Shop");
    engine.step();
    EXPECT_EQ(shown(), "50");
    CoinManager::Instance->AddCoins(3);
    engine.step();
    EXPECT_EQ(shown(), "53");
}

TEST_F(Wallet, WithoutAWalletTheDisplayShowsTheStoredValueOnce) {
    engine.loadFirstScene("Plain");
    engine.step();
    EXPECT_EQ(shown(), "50");

    // This write goes past any wallet. The display does not poll the store, so it keeps the 50 it
    // read at its start.
    store.setInt(keys::kTotalCoins, 80);
    engine.step();
    EXPECT_EQ(shown(), "50");
}

}  // namespace
}  // namespace quibbo
