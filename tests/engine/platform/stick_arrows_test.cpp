// A controller's left stick steers like the arrow keys: one push, one press, no flicker.
#include "engine/platform/stick_arrows.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace qb::platform {
namespace {

TEST(StickArrows, OnePushIsOnePressAndADriftingStickStaysQuiet) {
    test::TestEngine engine;
    Input& input = engine.input();
    StickArrows stick;
    struct Step {
        StickArrows::Axis axis;
        float value;
        const char* pressed;  // the arrow pressed in this frame, or ""
    };
    const Step steps[] = {
        {StickArrows::Axis::X, 0.25f, ""},      // drift
        {StickArrows::Axis::X, 0.7f, "right"},  // pushed
        {StickArrows::Axis::X, 0.4f, ""},       // between the marks: still held
        {StickArrows::Axis::X, 0.9f, ""},       // no second press while held
        {StickArrows::Axis::X, -0.8f, "left"},  // straight over to the other side
        {StickArrows::Axis::X, 0.f, ""},
        {StickArrows::Axis::Y, -0.6f, "up"},  // controllers count y downwards
        {StickArrows::Axis::Y, 0.2f, ""},
        {StickArrows::Axis::Y, 0.6f, "down"},
    };
    const std::pair<Key, const char*> arrows[] = {
        {Key::Left, "left"}, {Key::Right, "right"}, {Key::Up, "up"}, {Key::Down, "down"}};
    for (const Step& step : steps) {
        stick.move(step.axis, step.value, input);
        engine.step();
        std::string pressed;
        for (const auto& [key, name] : arrows)
            if (input.getKeyDown(key)) pressed += name;
        EXPECT_EQ(pressed, step.pressed) << step.value;
    }
    EXPECT_TRUE(input.getKey(Key::Down));
    stick.release(input);
    engine.step();
    EXPECT_FALSE(input.getKey(Key::Down));
}

}  // namespace
}  // namespace qb::platform
