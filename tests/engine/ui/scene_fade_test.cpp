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

}  // namespace
}  // namespace qb
