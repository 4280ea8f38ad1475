#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <set>

#include "engine/core/random.h"
#include "engine/core/uniform_draws.h"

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

// The first draws of seed 7, as every standard library must give them (libstdc++ and libc++ draw
// differently through <random>'s distributions): a seed replays the same run in the browser.
TEST(Random, TheFirstDrawsOfASeedArePinned) {
    Random r(7);
    for (int expected : {792, 326, 911, 849}) EXPECT_EQ(r.rangeInclusive(0, 1000), expected);
    for (float expected : {-0.867479563f, -0.373686552f, 1.33740735f})
        EXPECT_FLOAT_EQ(r.range(-2.f, 2.f), expected);
    EXPECT_EQ(r.rangeExclusive(0, 6), 4);
    EXPECT_EQ(r.rangeInclusive(INT_MIN, INT_MAX), -1100000287);

    // A 32-bit generator gives two results to a draw, the particles' and the ads' kind.
    std::mt19937 particles(7);
    EXPECT_FLOAT_EQ(drawUnit<float>(particles), 0.0763082504f);
    EXPECT_DOUBLE_EQ(drawUnit<double>(particles), 0.779918795758619);
}

TEST(Random, HalfOpenUnitDrawsStayBelowOne) {
    // A generator of all ones makes the largest draw of each kind, which rounding must not
    // carry up to 1.
    struct AllOnes {
        using result_type = std::uint64_t;
        static constexpr result_type min() { return 0; }
        static constexpr result_type max() { return ~result_type{0}; }
        result_type operator()() { return max(); }
    };
    AllOnes ones;
    EXPECT_LT(drawUnit<float>(ones), 1.f);
    EXPECT_LT(drawUnit<double>(ones), 1.0);
}

}  // namespace
}  // namespace qb
