// A new player's starting coins reach the save file as the first popup wakes, so a run killed
// at once still opens with them and does not pay them twice.
#include <gtest/gtest.h>

#include "engine/prefs/prefs_system.h"
#include "game/popup/anmation_test.h"
#include "game/progress/saved_state.h"
#include "game/support/saved_store.h"
#include "support/test_engine.h"

namespace quibbo::test {
namespace {

TEST(StartingCoins, AreSavedAtOnce) {
    SavedStore saved;
    qb::test::TestEngine engine;
    engine.addSystem(std::make_unique<qb::PrefsSystem>(saved.open()));
    engine.createObject("Popup").addComponent<AnmationTest>();
    EXPECT_EQ(saved.savedInt(keys::kTotalCoins), 50);
}

}  // namespace
}  // namespace quibbo::test
