// Curves and gradients read inside their keys and beyond them.
#include <gtest/gtest.h>

#include "engine/anim/curve.h"
#include "engine/anim/gradient.h"

namespace qb {
namespace {

// Checks curve and gradient evaluation against values worked out by hand. Curves are read at their
// keys, between them and outside them, where the wrap mode decides; gradients have no wrap mode
// and hold their end keys. Each test builds its own objects, so the tests share no state and can
// run in any order.
TEST(AnimationCurve, HermiteBetweenKeysFollowsValuesAndTangents) {
    // Rises from 0 to 2 leaving the first key at slope 4, arriving flat, then falls to 1.
    const AnimationCurve curve({{0.f, 0.f, 0.f, 4.f}, {1.f, 2.f, 0.f, 0.f}, {3.f, 1.f, -1.f, 0.f}});
    EXPECT_FLOAT_EQ(curve.evaluate(0.f), 0.f);
    EXPECT_FLOAT_EQ(curve.evaluate(1.f), 2.f);
    EXPECT_FLOAT_EQ(curve.evaluate(3.f), 1.f);
    // Slopes are measured as one-sided differences that stay inside one segment. The first segment
    // reduces to 4t − 2t², so the difference at its start is 3.998, well inside the tolerance of
    // 0.02.
    const float h = 1e-3f;
    EXPECT_NEAR((curve.evaluate(h) - curve.evaluate(0.f)) / h, 4.f, 0.02f);
    EXPECT_NEAR((curve.evaluate(1.f) - curve.evaluate(1.f - h)) / h, 0.f, 0.02f);
    // This segment is 2 long, so its tangents must be scaled by that length: with s = (t − 1) / 2
    // it is 2 − s², whose slope at t = 3 is −1. Unscaled tangents would give −0.5.
    EXPECT_NEAR((curve.evaluate(3.f) - curve.evaluate(3.f - h)) / h, -1.f, 0.02f);

    EXPECT_FLOAT_EQ(AnimationCurve::linear(0.f, 0.f, 2.f, 1.f).evaluate(0.5f), 0.25f);
    // Flat ends: the smoothstep 3s² − 2s³.
    EXPECT_FLOAT_EQ(AnimationCurve::easeInOut(0.f, 0.f, 1.f, 1.f).evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(AnimationCurve().evaluate(5.f), 0.f);
    EXPECT_FLOAT_EQ(AnimationCurve({{2.f, 7.f}}).evaluate(-3.f), 7.f);
}

TEST(AnimationCurve, OutsideTheKeysHoldsLoopsOrPingPongs) {
    // A straight line from (1, 10) to (3, 30): value = 10 × time inside the keys.
    struct Case {
        CurveWrap wrap;
        float time;
        float expected;
    };
    // The keys span 2, so Loop shifts by multiples of 2 (8 becomes 2, 0.5 becomes 2.5) and
    // PingPong repeats every 4: 5.5 is 4.5 past the first key, 0.5 after removing a round trip,
    // which lands on 1.5 and gives 15.
    const Case cases[] = {
        {CurveWrap::Hold, -5.f, 10.f},     {CurveWrap::Hold, 0.5f, 10.f},
        {CurveWrap::Hold, 9.f, 30.f},      {CurveWrap::Loop, 3.5f, 15.f},
        {CurveWrap::Loop, 8.f, 20.f},      {CurveWrap::Loop, 0.5f, 25.f},
        {CurveWrap::Loop, -1.5f, 25.f},    {CurveWrap::PingPong, 3.5f, 25.f},
        {CurveWrap::PingPong, 5.5f, 15.f}, {CurveWrap::PingPong, 7.f, 30.f},
        {CurveWrap::PingPong, 0.5f, 15.f}, {CurveWrap::PingPong, -2.5f, 15.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wrap " << static_cast<int>(c.wrap) << " at " << c.time);
        AnimationCurve curve = AnimationCurve::linear(1.f, 10.f, 3.f, 30.f);
        curve.preWrap = c.wrap;
        curve.postWrap = c.wrap;
        EXPECT_NEAR(curve.evaluate(c.time), c.expected, 1e-4f);
        EXPECT_NEAR(curve.evaluate(2.f), 20.f, 1e-4f);  // inside, the wrap changes nothing
    }
}

TEST(Gradient, BlendsItsKeysAndHoldsItsEnds) {
    // Colour and alpha have separate keys at different times. At 0.25 the colour is 0.05 / 0.6 =
    // 1/12 of the way to blue while alpha is half way from 1 to 0; at 0.1 the colour is still held
    // but alpha already falls.
    const Gradient g({{0.2f, {1.f, 0.f, 0.f}}, {0.8f, {0.f, 0.f, 1.f}}},
                     {{0.f, 1.f}, {0.5f, 0.f}, {1.f, 0.5f}});
    struct Case {
        float time;
        glm::vec4 expected;
    };
    const Case cases[] = {
        {0.5f, {0.5f, 0.f, 0.5f, 0.f}}, {0.25f, {11.f / 12.f, 0.f, 1.f / 12.f, 0.5f}},
        {0.1f, {1.f, 0.f, 0.f, 0.8f}},  {0.9f, {0.f, 0.f, 1.f, 0.4f}},
        {-3.f, {1.f, 0.f, 0.f, 1.f}},   {7.f, {0.f, 0.f, 1.f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        const glm::vec4 v = g.evaluate(c.time);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(v[i], c.expected[i], 1e-5f) << "component " << i;
    }
    // With no keys at all a gradient is opaque white, whereas an empty curve gives 0.
    EXPECT_EQ(Gradient().evaluate(0.3f), glm::vec4(1.f));
    EXPECT_EQ(Gradient::between({0, 0, 0, 0}, {1, 1, 1, 1}).evaluate(0.5f), glm::vec4(0.5f));
}

}  // namespace
}  // namespace qb
