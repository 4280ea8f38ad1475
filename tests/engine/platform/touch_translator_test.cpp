/*
 * Checks how window points, mouse events and finger events turn into touches held by the engine's
 * Input. The mapping cases need no engine; the other tests feed raw events to one translator, call
 * engine.step() to bring them into a frame, and then read the touches back. A phase describes a
 * single frame, so the order of events and steps decides what each check sees.
 */
#include "engine/platform/touch_translator.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace qb::platform {
namespace {

TEST(PixelMapping, WindowPointsBecomeBottomLeftPixelCentres) {
    struct Case {
        glm::vec2 window, drawable, point, expected;
    };
    // The half added to a point is in window units, before scaling: at double density y = 200
    // gives 2220 - 200.5 * 2 = 1819.
    const Case cases[] = {
        {{540, 1110}, {540, 1110}, {0, 0}, {0.5f, 1109.5f}},      // top-left pixel
        {{540, 1110}, {540, 1110}, {539, 1109}, {539.5f, 0.5f}},  // bottom-right pixel
        {{540, 1110}, {540, 1110}, {100, 200}, {100.5f, 909.5f}},
        {{540, 1110}, {1080, 2220}, {100, 200}, {201.f, 1819.f}},  // high-DPI: twice as many
    };
    for (const Case& c : cases) {
        const PixelMapping mapping{c.window, c.drawable};
        EXPECT_EQ(mapping.fromWindowPoint(c.point), c.expected) << c.point.x << "," << c.point.y;
    }
    const PixelMapping hiDpi{{540, 1110}, {1080, 2220}};
    // A fraction gets no half-pixel shift: 0.25 * 1080 = 270 and 2220 - 0.25 * 2220 = 1665.
    EXPECT_EQ(hiDpi.fromWindowFraction({0.25f, 0.25f}), glm::vec2(270.f, 1665.f));
}

class TouchTranslatorTest : public ::testing::Test {
  protected:
    void SetUp() override { touches.setMapping({{540, 1110}, {540, 1110}}); }
    const Touch& only() {
        EXPECT_EQ(engine.input().touchCount(), 1);
        return engine.input().getTouch(0);
    }
    // Must stay declared before the translator, which is built from this engine's input.
    test::TestEngine engine;
    TouchTranslator touches{engine.input()};
};

TEST_F(TouchTranslatorTest, MouseDragIsOneTouchThroughEveryPhase) {
    touches.mouseMove({10, 10});  // hovering is no touch
    engine.step();
    EXPECT_EQ(engine.input().touchCount(), 0);

    touches.mouseDown({100, 1000});
    engine.step();
    EXPECT_EQ(only().fingerId, 0);
    EXPECT_EQ(only().phase, TouchPhase::Began);
    EXPECT_EQ(only().position, glm::vec2(100.5f, 109.5f));
    EXPECT_TRUE(engine.input().primaryPointerDown());

    touches.mouseMove({100, 900});  // up the window: y grows on screen
    engine.step();
    EXPECT_EQ(only().phase, TouchPhase::Moved);
    EXPECT_EQ(only().deltaPosition, glm::vec2(0.f, 100.f));

    engine.step();
    EXPECT_EQ(only().phase, TouchPhase::Stationary);

    // The release point differs from the last move, so the Ended touch must take its position from
    // the release itself.
    touches.mouseUp({150, 900});
    engine.step();
    EXPECT_EQ(only().phase, TouchPhase::Ended);
    EXPECT_EQ(only().position, glm::vec2(150.5f, 209.5f));
    // An ended touch is reported for one frame, then dropped.
    engine.step();
    EXPECT_EQ(engine.input().touchCount(), 0);
}

TEST_F(TouchTranslatorTest, FingersTakeTheSmallestFreeIdsAndLeaveTheMouseItsOwn) {
    touches.mouseDown({10, 10});
    touches.fingerDown(7001, {0.5f, 0.5f});
    touches.fingerDown(9002, {0.25f, 0.75f});
    engine.step();
    ASSERT_EQ(engine.input().touchCount(), 3);
    EXPECT_EQ(engine.input().getTouch(1).fingerId, 1);
    EXPECT_EQ(engine.input().getTouch(1).position, glm::vec2(270.f, 555.f));
    EXPECT_EQ(engine.input().getTouch(2).fingerId, 2);

    touches.fingerUp(7001, {0.5f, 0.5f});
    touches.mouseUp({10, 10});
    // The first step reports both releases as Ended, the second removes them, leaving finger 9002
    // alone.
    engine.step();
    engine.step();
    touches.fingerDown(3003, {0.1f, 0.1f});  // 0 and 1 are free again
    engine.step();
    ASSERT_EQ(engine.input().touchCount(), 2);
    // Index and id are separate: the new finger sits at index 1 behind 9002, yet takes id 0.
    EXPECT_EQ(engine.input().getTouch(1).fingerId, 0);

    touches.fingerMove(4444, {0.9f, 0.9f});  // a finger never seen going down is ignored
    touches.fingerUp(4444, {0.9f, 0.9f});
    engine.step();
    EXPECT_EQ(engine.input().touchCount(), 2);
}

TEST_F(TouchTranslatorTest, ForgottenPointersStartOver) {
    touches.mouseDown({10, 10});
    engine.step();
    // Input and translator each hold pointer state, so both are reset before the step that shows
    // the touch as Cancelled.
    engine.input().releaseAll();
    touches.forgetAll();
    engine.step();
    EXPECT_EQ(only().phase, TouchPhase::Cancelled);
    touches.mouseMove({20, 20});  // the button is no longer held as far as anyone knows
    touches.mouseUp({20, 20});
    engine.step();
    EXPECT_EQ(engine.input().touchCount(), 0);
    touches.mouseDown({30, 30});
    engine.step();
    EXPECT_EQ(only().phase, TouchPhase::Began);
}

}  // namespace
}  // namespace qb::platform
