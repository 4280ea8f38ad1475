/*
 * Draws 2000 times from one seeded generator to check the limits of its ranges and that circle
 * points stay inside, then compares two generators with the same seed.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"

namespace qb {
namespace {

TEST(Random, RangesIncludeWhatTheirNamesSayAndSeedsRepeat) {
    Random r(42);
    std::set<int> inclusive, exclusive;
    for (int i = 0; i < 2000; ++i) {
        inclusive.insert(r.rangeInclusive(1, 3));
        exclusive.insert(r.rangeExclusive(1, 3));
        const float f = r.range(-2.f, 2.f);
        EXPECT_GE(f, -2.f);
        EXPECT_LE(f, 2.f);
        const glm::vec2 p = r.insideUnitCircle();
        EXPECT_LE(p.x * p.x + p.y * p.y, 1.f);
    }
    // Sets keep distinct values, so equality shows both that nothing falls outside and that every
    // allowed value turned up.
    EXPECT_EQ(inclusive, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(exclusive, (std::set<int>{1, 2}));
    EXPECT_EQ(r.rangeExclusive(5, 5), 5);

    Random a(7), b(7);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.rangeInclusive(0, 1000), b.rangeInclusive(0, 1000));
}

}  // namespace
}  // namespace qb
