/*
 * Feeds touch and key events to an engine's Input between steps and checks the state it shows
 * after each step. Events wait until the next step samples them, so the calls to step() decide
 * which frame an event belongs to. A press and release fed together are spread over two frames,
 * which lets game code that polls once a frame see both.
 */
#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace qb {
namespace {

TEST(Input, TouchPhasesEachShowForAFrameEvenWhenDownAndUpArriveTogether) {
    test::TestEngine engine;
    Input& input = engine.input();
    input.touchDown(0, {10, 20});
    input.touchUp(0, {12, 20});
    engine.step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(input.primaryPointerDown());
    engine.step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.getTouch(0).position, glm::vec2(12, 20));
    EXPECT_FALSE(input.primaryPointerDown());
    engine.step();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(Input, HeldTouchIsStationaryUntilItMoves) {
    test::TestEngine engine;
    Input& input = engine.input();
    input.touchDown(0, {0, 0});
    engine.step();
    // The first step shows the touch as Began, so a second one is needed before it can count as
    // held.
    engine.step();
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Stationary);
    input.touchMove(0, {5, 0});
    // Two moves within one frame add up: from (0, 0) by way of (5, 0) to (9, 3) gives one delta of
    // (9, 3), not the last hop of (4, 3).
    input.touchMove(0, {9, 3});
    engine.step();
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.getTouch(0).deltaPosition, glm::vec2(9, 3));
}

// Focus lost: a held finger is cancelled, a held key released, and a tap and a key that had
// not been sampled yet are dropped rather than played when the app is back.
TEST(Input, ReleaseAllLetsGoOfHeldInputAndDropsWhatWaits) {
    test::TestEngine engine;
    Input& input = engine.input();
    input.touchDown(0, {0, 0});
    input.keyDown(Key::Left);
    engine.step();
    // Finger 0 and Left were sampled by the step above, while finger 1 and H are still waiting
    // when releaseAll() runs. That is why the first two end visibly and the others leave no trace.
    input.touchDown(1, {50, 50});
    input.touchUp(1, {50, 50});
    input.keyDown(Key::H);
    input.releaseAll();
    engine.step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Cancelled);
    EXPECT_TRUE(input.getKeyUp(Key::Left));
    EXPECT_FALSE(input.getKeyDown(Key::H));
    engine.step();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FALSE(input.getKey(Key::H));
}

TEST(Input, KeysAndGradualAxes) {
    // With frames of 0.1 s and an axis speed of 3 a second, one frame moves an axis by 0.3.
    test::TestEngine engine(0.1f);
    Input& input = engine.input();
    input.keyDown(Key::Right);
    input.keyUp(Key::Right);
    engine.step();
    EXPECT_TRUE(input.getKeyDown(Key::Right));
    EXPECT_TRUE(input.getKey(Key::Right));
    EXPECT_NEAR(input.getAxis("Horizontal"), 0.3f, 1e-5f);
    engine.step();
    EXPECT_TRUE(input.getKeyUp(Key::Right));
    EXPECT_FALSE(input.getKey(Key::Right));
    EXPECT_NEAR(input.getAxis("Horizontal"), 0.0f, 1e-5f) << "falls back at 3 a second";

    input.keyDown(Key::W);
    // Five frames would add up to 1.5, so this also checks that the axis stops at 1.
    engine.step(5);
    EXPECT_FLOAT_EQ(input.getAxis("Vertical"), 1.f);
    EXPECT_FLOAT_EQ(input.getAxisRaw("Vertical"), 1.f);
    EXPECT_EQ(keyFromName("escape"), Key::Escape);
    EXPECT_FALSE(keyFromName("nonsense"));
}

}  // namespace
}  // namespace qb
