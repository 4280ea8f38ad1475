// White interface symbols on a 128-pixel grid, drawn for the interface to tint.
#include <numbers>
#include <vector>

#include "icon_drawings.h"

namespace quibbo::art {

// Drawn smaller, then grown.
qb::raster::Shape roundTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, float rounding) {
    // Each corner moves two roundings towards the middle before the growth of one. In an
    // equilateral triangle that shifts the sides in by one rounding, so growing puts them back in
    // place and only the tips end shorter. The corners must lie further than two roundings from
    // the middle, or they cross it.
    const glm::vec2 middle = (a + b + c) / 3.f;
    const auto in = [&](glm::vec2 p) { return p + glm::normalize(middle - p) * rounding * 2.f; };
    return qb::raster::grow(qb::raster::polygon({in(a), in(b), in(c)}), rounding);
}

namespace {

using namespace qb::raster;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr glm::vec2 kCentre{64.f, 64.f};

// The diagonal bar of an "off" symbol, with a gap cut round it into the symbol below.
Shape struckThrough(Shape symbol) {
    // The cut and the bar share one line. The cut's 26 must stay above the bar's 11 to leave a
    // clear strip on both sides, and it has to come before the bar is added, or it would erase the
    // bar too.
    const glm::vec2 from{26.f, 26.f}, to{102.f, 102.f};
    return unite(subtract(std::move(symbol), segment(from, to, 26.f)), segment(from, to, 11.f));
}

Shape speaker() {
    return unite(roundedRect({16.f, 46.f}, {42.f, 82.f}, 7.f),
                 grow(polygon({{36.f, 50.f}, {62.f, 30.f}, {62.f, 98.f}, {36.f, 78.f}}), 5.f));
}

Shape musicNote() {
    // Each stem's outer edge meets its head's right side: 42 + 14 = 56 and 88 + 14 = 102. The
    // stems end at the heads' centres, so no notch shows.
    Shape heads = unite(circle({42.f, 92.f}, 14.f), circle({88.f, 82.f}, 14.f));
    Shape stems = unite(roundedRect({45.f, 34.f}, {56.f, 92.f}, 3.f),
                        roundedRect({91.f, 24.f}, {102.f, 82.f}, 3.f));
    Shape beam = grow(polygon({{47.f, 30.f}, {100.f, 18.f}, {100.f, 34.f}, {47.f, 46.f}}), 2.5f);
    return unite(std::move(heads), unite(std::move(stems), std::move(beam)));
}

Shape phone() {
    return subtract(roundedRect({42.f, 20.f}, {86.f, 108.f}, 12.f),
                    roundedRect({51.f, 31.f}, {77.f, 88.f}, 4.f));
}

Canvas symbol(const Shape& shape) {
    Canvas canvas(128, 128);
    drawSymbol(canvas, shape);
    return canvas;
}

}  // namespace

void drawSymbol(Canvas& canvas, const Shape& shape) {
    // The shadow goes first, so that the white shape covers all but what sticks out below it.
    canvas.shadow(shape, {0.f, 0.f, 0.f, 0.28f}, 2.5f, {0.f, 4.f});
    canvas.fill(shape, glm::vec4(1.f));
}

// Drawn once pointing right and centred on the grid, so that any turn stays in place. As y runs
// down, a positive angle turns clockwise: a quarter turn points down.
Canvas arrowIcon(float angle) {
    const Shape right = unite(roundTriangle({66.f, 24.f}, {108.f, 64.f}, {66.f, 104.f}, 6.f),
                              roundedRect({20.f, 50.f}, {80.f, 78.f}, 12.f));
    return symbol(rotated(right, kCentre, angle));
}

Canvas pauseIcon() {
    return symbol(unite(roundedRect({32.f, 26.f}, {56.f, 102.f}, 10.f),
                        roundedRect({72.f, 26.f}, {96.f, 102.f}, 10.f)));
}

Canvas playIcon() {
    return symbol(roundTriangle({38.f, 22.f}, {106.f, 64.f}, {38.f, 106.f}, 8.f));
}

Canvas homeIcon() {
    const Shape roof = roundTriangle({64.f, 16.f}, {114.f, 62.f}, {14.f, 62.f}, 6.f);
    const Shape house = unite(roof, unite(roundedRect({30.f, 50.f}, {98.f, 108.f}, 9.f),
                                          roundedRect({80.f, 22.f}, {94.f, 50.f}, 3.f)));
    // The door is cut to y = 120, past the wall's end at 108, so it is open at the bottom and its
    // lower rounding falls outside the house.
    return symbol(subtract(house, roundedRect({54.f, 74.f}, {74.f, 120.f}, 7.f)));
}

Canvas restartIcon() {
    // A ring that runs clockwise from the top right round to the top, ending in an arrowhead.
    const Shape loop = arc({64.f, 68.f}, 34.f, -kPi * 0.5f + 0.7f, kPi * 1.5f - 0.25f, 15.f);
    // The head's flat side at x = 52 sits over the loop's end, near (56, 35), and its tip points
    // right into the gap.
    const Shape head = roundTriangle({52.f, 12.f}, {86.f, 34.f}, {52.f, 56.f}, 4.f);
    return symbol(unite(loop, head));
}

Canvas closeIcon() {
    const Shape bar = roundedRect({18.f, 52.f}, {110.f, 76.f}, 12.f);
    return symbol(unite(rotated(bar, kCentre, kPi * 0.25f), rotated(bar, kCentre, -kPi * 0.25f)));
}

Canvas speakerIcon(bool on) {
    if (!on) {
        // The speaker moves 4 to the right, which puts its cone's edge at 62 + 5 + 4 = 71, short
        // of the cross's ends at x = 80.
        const Shape cross = unite(segment({80.f, 50.f}, {106.f, 78.f}, 11.f),
                                  segment({106.f, 50.f}, {80.f, 78.f}, 11.f));
        return symbol(unite(translated(speaker(), {4.f, 0.f}), cross));
    }
    const Shape waves = unite(arc({64.f, 64.f}, 18.f, -kPi * 0.28f, kPi * 0.28f, 10.f),
                              arc({64.f, 64.f}, 36.f, -kPi * 0.3f, kPi * 0.3f, 10.f));
    return symbol(unite(speaker(), waves));
}

Canvas musicIcon(bool on) {
    return symbol(on ? musicNote() : struckThrough(musicNote()));
}

Canvas vibrationIcon(bool on) {
    if (!on) return symbol(struckThrough(phone()));
    Shape shape = phone();
    // For side 1 the points are (98, 40), (108, 52), (98, 64), (108, 76) and (98, 88). Side -1
    // mirrors them at x = 30 and 20, clear of the phone's edges at 42 and 86.
    for (float side : {-1.f, 1.f}) {
        std::vector<glm::vec2> wiggle;
        for (int i = 0; i < 5; ++i)
            wiggle.push_back({64.f + side * (i % 2 == 0 ? 34.f : 44.f), 40.f + 12.f * float(i)});
        shape = unite(std::move(shape), polyline(std::move(wiggle), 8.f));
    }
    return symbol(shape);
}

}  // namespace quibbo::art
