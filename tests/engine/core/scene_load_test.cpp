// Background scene loads: progress, the switch at the end of a frame, the loaded notification.
#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace qb {
namespace {

TEST(SceneLoad, BackgroundLoadReportsProgressThenSwitchesAtTheEndOfAFrame) {
    test::TestEngine engine;
    engine.registerScene("Start", [](Scene& s) { s.createObject("menu"); });
    engine.registerScene("Levels1-10", [](Scene& s) { s.createObject("table"); });
    engine.loadFirstScene("Start");
    int loadedCount = 0;
    // Added after the first scene was loaded, so only the background load is counted.
    engine.addSceneLoadedListener([&](Scene& s) {
        ++loadedCount;
        EXPECT_NE(s.findByName("table"), nullptr) << "objects exist when the notice comes";
    });

    auto load = engine.loadSceneAsync("Levels1-10");
    std::vector<float> progress;
    // The limit of 20 frames turns a load that never finishes into a failed assertion instead of
    // an endless loop.
    while (!load->isDone && progress.size() < 20) {
        EXPECT_EQ(engine.activeSceneName(), "Start");
        // Read before each frame and only while the load is unfinished, so the final 1.0 is not
        // among the samples and 0.9 is their ceiling.
        progress.push_back(load->progress);
        engine.step();
    }
    ASSERT_TRUE(load->isDone);
    EXPECT_EQ(engine.activeSceneName(), "Levels1-10");
    EXPECT_EQ(loadedCount, 1);
    EXPECT_FLOAT_EQ(load->progress, 1.f);
    for (std::size_t i = 0; i < progress.size(); ++i) {
        EXPECT_LE(progress[i], 0.9f);
        if (i > 0) {
            EXPECT_GE(progress[i], progress[i - 1]);
        }
    }
    EXPECT_GE(progress.size(), 3u) << "a background load takes a few frames";
    EXPECT_EQ(engine.find("menu"), nullptr);
}

TEST(SceneLoad, HeldActivationStaysAtNinetyPercent) {
    test::TestEngine engine;
    engine.registerScene("A", [](Scene&) {});
    engine.registerScene("B", [](Scene&) {});
    engine.loadFirstScene("A");
    auto load = engine.loadSceneAsync("B");
    // Set before any frame has run, so the load cannot switch scenes first. Ten frames are then
    // far more than it needs, and A must still be active.
    load->allowSceneActivation = false;
    engine.step(10);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_EQ(engine.activeSceneName(), "A");
    load->allowSceneActivation = true;
    // Once released, the load needs no new request to finish.
    engine.step(2);
    EXPECT_EQ(engine.activeSceneName(), "B");
}

}  // namespace
}  // namespace qb
