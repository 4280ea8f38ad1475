/*
 * Holds the number parsers and the float printer to each other: each text must be accepted or
 * refused alike as double and as float, and printed floats must parse back exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/number_text.h"

namespace qb {
namespace {

TEST(NumberText, ReadsOnlyWhatFromCharsWouldRead) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // A text is read whole or refused: "1.5s" gives nothing, not 1.5.
    const Case cases[] = {
        {"0.25", 0.25}, {"-3", -3.0}, {"1e3", 1000.0}, {".5", 0.5}, {"2.", 2.0},
        {"", {}},       {" 1", {}},   {"1 ", {}},      {"+1", {}},  {"0x10", {}},
        {"1e999", {}},  {"-", {}},    {"1.5s", {}},    {"1,5", {}}, {"--1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseDouble(c.text), c.value);
        const std::optional<float> f = parseFloat(c.text);
        // Both parsers must agree here, so a text that fits only a double, such as 1e39, cannot
        // join the table.
        ASSERT_EQ(f.has_value(), c.value.has_value());
        if (f) {
            EXPECT_EQ(*f, static_cast<float>(*c.value));
        }
    }
    EXPECT_FALSE(parseFloat("1e39"));  // a double, but past every float
    EXPECT_TRUE(std::isinf(*parseFloat("inf")));
    EXPECT_TRUE(std::isnan(*parseDouble("nan")));
}

TEST(NumberText, FloatTextIsTheShortestThatReadsBack) {
    EXPECT_EQ(floatText(0.1f), "0.1");
    EXPECT_EQ(floatText(-2.f), "-2");
    EXPECT_EQ(floatText(1e10f), "1e+10");
    // Compared exactly: the float just above 1, cut to "1.000000", would read back as 1.
    for (float f : {1.f / 3.f, 0.7f, 123456.79f, std::numeric_limits<float>::min(),
                    std::numeric_limits<float>::max(), std::nextafter(1.f, 2.f)})
        EXPECT_EQ(*parseFloat(floatText(f)), f) << floatText(f);
}

}  // namespace
}  // namespace qb
