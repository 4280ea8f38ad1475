// Easing curves: where each one starts, ends and passes on the way.
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/ease.h"

namespace qb {
namespace {

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndPassTheirKnownPoints) {
    for (int e = 0; e <= static_cast<int>(Ease::Flash); ++e) {
        SCOPED_TRACE(e);
        EXPECT_FLOAT_EQ(evaluateEase(static_cast<Ease>(e), 0.f), 0.f);
        EXPECT_FLOAT_EQ(evaluateEase(static_cast<Ease>(e), 1.f), 1.f);
        EXPECT_FLOAT_EQ(evaluateEase(static_cast<Ease>(e), 2.f), 1.f);  // clamped progress
    }
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);

    const std::vector<EasePoint> points = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.5f, 0.5f},
        // Back: the usual 10 % overshoot (1.70158), and 1.525 times that for in-out.
        {Ease::InBack, 0.5f, -0.08770f},
        {Ease::OutBack, 0.5f, 1.08770f},
        {Ease::InOutBack, 0.25f, -0.09968f},
        {Ease::InOutBack, 0.75f, 1.09968f},
        // Elastic: swings of 0.3 of the duration under a 2^(10(t - 1)) envelope.
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        // Flash: out and back three times in seven equal strokes, then out for good.
        {Ease::Flash, 1.f / 7.f, 1.f},
        {Ease::Flash, 2.f / 7.f, 0.f},
        {Ease::Flash, 3.5f / 7.f, 0.5f},
        {Ease::Flash, 6.f / 7.f, 0.f},
    };
    for (const EasePoint& p : points) {
        SCOPED_TRACE(static_cast<int>(p.ease));
        EXPECT_NEAR(evaluateEase(p.ease, p.t), p.expected, 1e-5f);
    }

    // Back dips below the start or overshoots the end; elastic swings past both.
    EXPECT_LT(evaluateEase(Ease::InBack, 0.2f), 0.f);
    EXPECT_GT(evaluateEase(Ease::OutBack, 0.8f), 1.f);
    EXPECT_LT(evaluateEase(Ease::InOutBack, 0.1f), 0.f);
    EXPECT_GT(evaluateEase(Ease::OutElastic, 0.1f), 1.f);
    EXPECT_LT(evaluateEase(Ease::InElastic, 0.9f), 0.f);
}

}  // namespace
}  // namespace qb
