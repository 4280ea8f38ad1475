// When the engine's store reaches the file: soon after any write, at once at a scene change.
#include <gtest/gtest.h>

#include "engine/prefs/prefs_system.h"
#include "prefs_test_folder.h"
#include "support/test_engine.h"

namespace qb {
namespace {

class PrefsSystemTest : public test::PrefsFolderTest {
  protected:
    PrefsSystemTest() {
        auto system = std::make_unique<PrefsSystem>(Prefs::open(dir));
        store = &system->store();
        engine.addSystem(std::move(system));
        engine.registerScene("A", [](Scene&) {});
        engine.registerScene("B", [](Scene&) {});
        engine.loadFirstScene("A");
        engine.step();
    }
    // What another process finds in the file now.
    int onDisk(const std::string& key) {
        return test::RawDatabase(file).count(
            "SELECT coalesce((SELECT value FROM prefs WHERE key = '" + key + "'), -1)");
    }

    test::TestEngine engine;
    Prefs* store = nullptr;
};

TEST_F(PrefsSystemTest, AWriteReachesTheFileWithinASecond) {
    store->setInt("Volume", 3);
    engine.step();
    EXPECT_EQ(onDisk("Volume"), -1) << "writes are gathered, not saved one by one";
    engine.run(PrefsSystem::kFlushDelay);
    EXPECT_EQ(onDisk("Volume"), 3);
    EXPECT_FALSE(store->hasPendingChanges());
}

TEST_F(PrefsSystemTest, ASceneChangeSavesAtOnce) {
    store->setInt("Coins", 57);
    engine.loadScene("B");
    engine.step();
    EXPECT_EQ(onDisk("Coins"), 57);
}

}  // namespace
}  // namespace qb
