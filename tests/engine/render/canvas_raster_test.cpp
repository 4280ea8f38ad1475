// The rasterizer: anti-aliased coverage adds up to each shape's area, blur keeps it, set
// operations and moves land where they should, and colours composite premultiplied.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/render/canvas_raster.h"

namespace qb::raster {
namespace {

// Draws shapes on small canvases and compares pixels with values worked out by hand. The area
// cases feed one parameterized test that fills a single white shape and sums its alpha; the other
// tests look at chosen pixels or exported bytes. Pixel (x, y) is sampled about its centre, (x +
// 0.5, y + 0.5), with y growing downwards, and the expected numbers depend on that.
constexpr float kPi = std::numbers::pi_v<float>;

// Gives an area in square pixels only after a single fill with alpha 1, when each pixel's alpha is
// the share of it that is covered.
float coveredArea(const Canvas& canvas) {
    float sum = 0.f;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) sum += canvas.pixel(x, y).a;
    return sum;
}

struct AreaCase {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    std::string name;
    Shape shape;
    float area;
    // Standard deviation of the blur in pixels; 0 leaves the edge crisp.
    float blur = 0.f;
};

// GoogleTest finds this by argument lookup and prints the name in place of the struct's raw bytes.
void PrintTo(const AreaCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<AreaCase> areaCases() {
    const Shape square = roundedRect({20.f, 20.f}, {60.f, 60.f}, 0.f);
    // Centred on the middle of the square's right edge, so exactly half lies inside: 72 pi, about
    // 226, is added, removed or kept by the three set operations.
    const Shape disc = circle({60.f, 40.f}, 12.f);
    // Every shape must fit the 80 by 80 canvas, or clipping would lower its sum. The blurred
    // square keeps 10 pixels clear on each side, five deviations of its blur. Grow rounds the
    // corners: 800 for the rectangle, 600 for its sides and 25 pi for four quarter discs.
    return {
        {"Circle", circle({40.f, 40.f}, 17.3f), kPi * 17.3f * 17.3f},
        {"Ring", ring({40.f, 40.f}, 20.f, 6.f), kPi * (23.f * 23.f - 17.f * 17.f)},
        {"RoundedRect", roundedRect({10.f, 15.f}, {70.f, 50.f}, 9.f),
         60.f * 35.f - (4.f - kPi) * 81.f},
        {"Triangle", polygon({{10.f, 70.f}, {70.f, 70.f}, {40.f, 10.f}}), 0.5f * 60.f * 60.f},
        {"ClockwiseSquare", polygon({{10.f, 10.f}, {10.f, 50.f}, {50.f, 50.f}, {50.f, 10.f}}),
         1600.f},
        {"Segment", segment({15.f, 40.f}, {65.f, 40.f}, 10.f), 50.f * 10.f + kPi * 25.f},
        // Two round caps, plus a quarter disc outside the corner less the overlap inside it.
        {"Polyline", polyline({{10.f, 10.f}, {40.f, 10.f}, {40.f, 60.f}}, 8.f),
         80.f * 8.f + kPi * 16.f + kPi * 4.f - 16.f},
        {"HalfArc", arc({40.f, 40.f}, 20.f, 0.f, kPi, 6.f), kPi * 20.f * 6.f + kPi * 9.f},
        {"Unite", unite(square, disc), 1600.f + kPi * 144.f / 2.f},
        {"Subtract", subtract(square, disc), 1600.f - kPi * 144.f / 2.f},
        {"Intersect", intersect(square, disc), kPi * 144.f / 2.f},
        {"Grow", grow(roundedRect({20.f, 20.f}, {60.f, 40.f}, 0.f), 5.f),
         40.f * 20.f + 2.f * 5.f * (40.f + 20.f) + kPi * 25.f},
        {"Scaled", scaled(circle({40.f, 40.f}, 10.f), {40.f, 40.f}, 2.5f), kPi * 625.f},
        {"Rotated", rotated(roundedRect({30.f, 10.f}, {50.f, 70.f}, 0.f), {40.f, 40.f}, 0.6f),
         1200.f},
        // Blur moves coverage across straight edges without adding or losing any.
        {"BlurredSquare", roundedRect({10.f, 10.f}, {70.f, 70.f}, 0.f), 3600.f, 2.f},
    };
}

class CoverageTest : public testing::TestWithParam<AreaCase> {};

TEST_P(CoverageTest, SumsToTheShapesArea) {
    const AreaCase& c = GetParam();
    Canvas canvas(80, 80);
    canvas.fill(c.shape, glm::vec4(1.f), c.blur);
    // The tolerance is relative: about 9.4 pixels for the circle of area 940.
    EXPECT_NEAR(coveredArea(canvas), c.area, c.area * 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CoverageTest, testing::ValuesIn(areaCases()),
                         [](const auto& tested) { return tested.param.name; });

TEST(CanvasTest, CrispEdgesRampOverOnePixelAndBlurSpreadsThem) {
    Canvas crisp(64, 8), soft(64, 8);
    // Only the right edge, x = 32, crosses the canvas; the others lie far enough outside not to
    // dim the sampled pixels under blur.
    const Shape left = roundedRect({-10.f, -10.f}, {32.f, 20.f}, 0.f);
    crisp.fill(left, glm::vec4(1.f));
    soft.fill(left, glm::vec4(1.f), 3.f);
    EXPECT_FLOAT_EQ(crisp.pixel(30, 4).a, 1.f);
    EXPECT_FLOAT_EQ(crisp.pixel(33, 4).a, 0.f);
    // A blurred straight edge follows the normal distribution. The centre of pixel 31 is 0.5
    // inside the edge, which with deviation 3 gives about 0.566.
    EXPECT_NEAR(soft.pixel(31, 4).a, 0.5f + 0.5f * std::erf(0.5f / (3.f * std::sqrt(2.f))), 1e-4f);
    EXPECT_GT(soft.pixel(36, 4).a, 0.05f);  // a shadow reaches beyond the outline
    EXPECT_LT(soft.pixel(27, 4).a, 0.97f);
    EXPECT_GT(soft.pixel(20, 4).a, 0.999f);
}

TEST(CanvasTest, CompositesSourceOverInPremultipliedAlpha) {
    Canvas canvas(4, 4);
    const Shape all = roundedRect({0.f, 0.f}, {4.f, 4.f}, 0.f);
    canvas.fill(all, {0.f, 0.f, 1.f, 1.f});
    canvas.fill(all, {1.f, 0.f, 0.f, 0.5f});
    // Red at half alpha is stored as 0.5 and leaves half of the blue beneath: 0.5 + 1 * (1 - 0.5)
    // gives alpha 1.
    const glm::vec4 p = canvas.pixel(1, 1);
    EXPECT_FLOAT_EQ(p.r, 0.5f);
    EXPECT_FLOAT_EQ(p.b, 0.5f);
    EXPECT_FLOAT_EQ(p.a, 1.f);

    Canvas glass(1, 1);
    glass.fill(roundedRect({0.f, 0.f}, {1.f, 1.f}, 0.f), {1.f, 1.f, 1.f, 0.5f});
    const std::vector<std::uint8_t> bytes = glass.rgba8();
    // 0.5 * 255 is 127.5, rounded up to 128; the white is scaled by its alpha as well.
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{128, 128, 128, 128}));
    // Picture files take the colour apart from its coverage; nothing covered has no colour.
    EXPECT_EQ(glass.straightRgba8(), (std::vector<std::uint8_t>{255, 255, 255, 128}));
    EXPECT_EQ(Canvas(1, 1).straightRgba8(), (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

TEST(CanvasTest, GradientsRunFromTheirFirstPointToTheirSecond) {
    Canvas canvas(1, 40);
    const Gradient fade{{0.f, 10.f}, {0.f, 30.f}, {1.f, 0.f, 0.f, 1.f}, {0.f, 0.f, 1.f, 1.f}};
    canvas.fill(roundedRect({0.f, 0.f}, {1.f, 40.f}, 0.f), fade);
    // Centres 2.5 and 38.5 lie outside the span from 10 to 30, where the end colours hold
    // unchanged.
    EXPECT_EQ(canvas.pixel(0, 2), glm::vec4(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(canvas.pixel(0, 38), glm::vec4(0.f, 0.f, 1.f, 1.f));
    // (20.5 - 10) / 20 is 0.525 of the way, leaving 0.475 of the red.
    EXPECT_NEAR(canvas.pixel(0, 20).r, 0.475f, 1e-4f);  // the pixel centre is 20.5
}

TEST(CanvasTest, RowsRunDownAndTurnsAreClockwiseAsSeen) {
    // A bar from the centre to the right, turned a quarter, points down the picture.
    Canvas canvas(40, 40);
    canvas.fill(rotated(roundedRect({20.f, 18.f}, {38.f, 22.f}, 0.f), {20.f, 20.f}, kPi * 0.5f),
                glm::vec4(1.f));
    EXPECT_FLOAT_EQ(canvas.pixel(20, 34).a, 1.f);
    // Covered if the bar turned the other way; the next pixel, if it had not turned at all.
    EXPECT_FLOAT_EQ(canvas.pixel(20, 6).a, 0.f);
    EXPECT_FLOAT_EQ(canvas.pixel(34, 20).a, 0.f);
    const std::vector<std::uint8_t> bytes = canvas.rgba8();
    EXPECT_EQ(bytes[(34u * 40u + 20u) * 4u + 3u], 255);  // row 34 from the top
}

TEST(CanvasTest, ShapesReachingPastTheEdgesAreClipped) {
    Canvas canvas(10, 10);
    // Its centre is off the canvas but its rim reaches x = 3, so pixel (0, 5) lies about 2.5
    // deviations inside.
    canvas.fill(circle({-5.f, 5.f}, 8.f), glm::vec4(1.f), 1.f);
    // Wholly outside, so it must leave every pixel as it was.
    canvas.fill(circle({50.f, 50.f}, 3.f), glm::vec4(1.f));
    EXPECT_GT(canvas.pixel(0, 5).a, 0.9f);
    EXPECT_FLOAT_EQ(canvas.pixel(9, 9).a, 0.f);
    EXPECT_EQ(canvas.rgba8().size(), 400u);
}

}  // namespace
}  // namespace qb::raster
