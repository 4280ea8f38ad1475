// The balance without a wallet object: read from a save's two counts (the larger wins), brought
// together when they differ, and paid into, each change reaching the file at once.
#include "game/progress/coin_balance.h"

#include <optional>

#include <gtest/gtest.h>

#include "engine/prefs/prefs_system.h"
#include "game/progress/saved_state.h"
#include "game/support/saved_store.h"
#include "support/test_engine.h"

namespace quibbo {
namespace {

// Checks the coin balance, stored as two counts, against a table of saves. Each row says which
// counts exist, what they hold and the balance they should give. The fixture opens a file-backed
// store, so savedInt shows what reached the file while store shows the value in use. Both tests
// fill the store from a row; one then reads and converges the counts, the other earns coins
// through functions that are not handed the store.
struct Counts {
    const char* name;
    std::optional<int> totalCoins, coins;
    int balance;
};

class StoredBalance : public ::testing::TestWithParam<Counts> {
  protected:
    // Declared first so that the folder exists before the store opens in it and is removed only
    // after the engine has gone.
    test::SavedStore saved;
    qb::test::TestEngine engine;
    qb::Prefs& store = engine.addSystem(std::make_unique<qb::PrefsSystem>(saved.open())).store();
};

TEST_P(StoredBalance, IsTheLargerCountAndBothAreSavedAsIt) {
    const Counts& c = GetParam();
    if (c.totalCoins) store.setInt(keys::kTotalCoins, *c.totalCoins);
    if (c.coins) store.setInt(keys::kCoins, *c.coins);
    EXPECT_EQ(storedCoinBalance(store), c.balance);
    convergeCoinCounts(store);
    // The file is checked only for rows with both counts; the others test the balance alone.
    if (c.totalCoins && c.coins) {
        EXPECT_EQ(saved.savedInt(keys::kTotalCoins), c.balance);
        EXPECT_EQ(saved.savedInt(keys::kCoins), c.balance);
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, StoredBalance,
                         ::testing::Values(Counts{"WalletAhead", 125, 110, 125},
                                           Counts{"CaptionAhead", 60, 70, 70},
                                           Counts{"OnlyTheWallet", 20, std::nullopt, 20},
                                           Counts{"OnlyTheCaption", std::nullopt, 90, 90},
                                           Counts{"NewPlayer", std::nullopt, std::nullopt, 50}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_P(StoredBalance, EarningWithoutAWalletIsSavedAtOnce) {
    const Counts& c = GetParam();
    if (c.totalCoins) store.setInt(keys::kTotalCoins, *c.totalCoins);
    if (c.coins) store.setInt(keys::kCoins, *c.coins);
    earnCoins(10);
    // Both keys are written even if the row had one or none: 60 and 70 become 80 and 80, and a new
    // player's 50 becomes 60.
    EXPECT_EQ(saved.savedInt(keys::kTotalCoins), c.balance + 10);
    EXPECT_EQ(saved.savedInt(keys::kCoins), c.balance + 10);
    EXPECT_EQ(coinBalance(), c.balance + 10);
}

}  // namespace
}  // namespace quibbo
