// The scene fade: a load switches the scene in the same frame as without it, and a cover
// then clears over its seconds of real time, even in a scene that starts paused.
#include <gtest/gtest.h>

#include "engine/ui/scene_fade.h"
#include "support/test_engine.h"

namespace qb {
namespace {

TEST(SceneFade, CoversTheCutAndClearsInRealTimeWithoutHoldingTheLoad) {
    test::TestEngine engine(0.05f);
    auto& fade = engine.addSystem(std::make_unique<SceneFade>());
    fade.seconds = 0.3f;
    engine.registerScene("A", [](Scene&) {});
    engine.registerScene("B", [](Scene&) {});
    engine.loadFirstScene("A");
    engine.step(8);
    EXPECT_EQ(fade.alpha(), 0.f) << "the first scene's cover has cleared";

    engine.loadScene("B");
    engine.step();
    EXPECT_EQ(engine.activeSceneName(), "B");
    EXPECT_GT(fade.alpha(), 0.8f);

    engine.time().timeScale = 0.f;
    engine.step(2);
    EXPECT_NEAR(fade.alpha(), 0.5f, 0.2f);
    engine.step(4);
    EXPECT_EQ(fade.alpha(), 0.f);
}

// A load announced ahead: the cover rises over the last quarter second of the wait and the
// scene still switches when the game asks, not later.
TEST(SceneFade, RisesBeforeAnAnnouncedLoadWithoutDelayingIt) {
    test::TestEngine engine(0.05f);
    auto& fade = engine.addSystem(std::make_unique<SceneFade>());
    fade.outSeconds = 0.25f;
    engine.registerScene("A", [](Scene&) {});
    engine.registerScene("B", [](Scene&) {});
    engine.loadFirstScene("A");
    engine.step(8);

    fade.loadComing(1.f);
    engine.time().timeScale = 0.f;  // real time counts, as behind a result panel
    engine.step(14);                // 0.7 s
    EXPECT_EQ(fade.alpha(), 0.f);
    engine.step(3);  // 0.85 s
    EXPECT_NEAR(fade.alpha(), 0.4f, 0.01f);
    engine.step(3);  // 1 s: the game loads now
    EXPECT_NEAR(fade.alpha(), 1.f, 0.01f);
    engine.loadScene("B");
    engine.step();
    EXPECT_EQ(engine.activeSceneName(), "B");
    EXPECT_GT(fade.alpha(), 0.8f);
    engine.step(8);
    EXPECT_EQ(fade.alpha(), 0.f);
}

TEST(SceneFade, ClearsWhenAnAnnouncedLoadNeverComes) {
    test::TestEngine engine(0.05f);
    auto& fade = engine.addSystem(std::make_unique<SceneFade>());
    fade.outGrace = 0.5f;
    engine.registerScene("A", [](Scene&) {});
    engine.loadFirstScene("A");
    engine.step(8);

    fade.loadComing(0.1f);
    engine.step(4);
    EXPECT_EQ(fade.alpha(), 1.f);
    engine.step(10);  // past the grace
    engine.step(8);   // and the fade-in that follows it
    EXPECT_EQ(fade.alpha(), 0.f);
}

}  // namespace
}  // namespace qb
