// Stored level and star numbers are read within their range, with one warning when not.
#include "game/progress/stored_numbers.h"

#include <climits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/progress/saved_state.h"
#include "support/param_name.h"

namespace quibbo {
namespace {

struct StoredCase {
    bool level;                 // "Current_Level_Number", else the stars of level 4
    std::optional<int> stored;  // none: the key is absent
    int read;
    bool warns;
};

class StoredNumbers : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredNumbers, AreBroughtIntoTheirRangeOnce) {
    const StoredCase c = GetParam();
    auto store = qb::Prefs::inMemory();
    const std::string key = c.level ? keys::kCurrentLevelNumber : keys::levelCollectedStars(4);
    if (c.stored) store->setInt(key, *c.stored);
    auto read = [&] { return c.level ? readCurrentLevel(*store, 7) : readLevelStars(*store, 4); };

    qb::LogCapture log;
    EXPECT_EQ(read(), c.read);
    EXPECT_EQ(read(), c.read);  // the second read finds the value mended
    ASSERT_EQ(log.lines().size(), c.warns ? 1u : 0u);
    if (c.warns) {
        EXPECT_EQ(log.lines()[0].level, qb::LogLevel::Warning);
    }
    EXPECT_EQ(store->hasKey(key), c.stored.has_value());  // an absent key stays absent
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredNumbers,
    ::testing::Values(StoredCase{true, std::nullopt, 7, false}, StoredCase{true, 1, 1, false},
                      StoredCase{true, 50, 50, false}, StoredCase{true, INT_MAX, 50, true},
                      StoredCase{true, 51, 50, true}, StoredCase{true, 0, 1, true},
                      StoredCase{true, INT_MIN, 1, true}, StoredCase{false, std::nullopt, 0, false},
                      StoredCase{false, 3, 3, false}, StoredCase{false, 4, 3, true},
                      StoredCase{false, -1, 0, true}),
    [](const auto& tested) {
        const StoredCase& c = tested.param;
        return qb::test::paramName(c.level ? "Level" : "Stars",
                                   c.stored ? std::to_string(*c.stored) : "Absent");
    });

// Counts never wrap: a balance at the top stays there, and a count stored below zero is
// mended (with its one warning) before it is added to.
TEST(StoredCounts, AddingHoldsAtTheTopAndMendsANegativeCountFirst) {
    EXPECT_EQ(saturatingAdd(INT_MAX, 10), INT_MAX);
    EXPECT_EQ(saturatingAdd(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(saturatingAdd(-5, 10), 5);
    const struct {
        std::optional<int> stored;
        int amount, sum;
        bool warns;
    } cases[] = {{std::nullopt, 10, 10, false},
                 {INT_MAX, 10, INT_MAX, false},
                 {INT_MAX - 3, 10, INT_MAX, false},
                 {-5, 10, 10, true},
                 {-1000000, 1, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        auto store = qb::Prefs::inMemory();
        if (c.stored) store->setInt(keys::kTotalCoins, *c.stored);
        qb::LogCapture log;
        EXPECT_EQ(addToStoredCount(*store, keys::kTotalCoins, c.amount), c.sum);
        EXPECT_EQ(store->getInt(keys::kTotalCoins), c.sum);
        EXPECT_EQ(log.lines().size(), c.warns ? 1u : 0u);
    }
}

}  // namespace
}  // namespace quibbo
