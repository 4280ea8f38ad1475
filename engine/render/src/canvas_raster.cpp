// Shapes as distance functions, and painting them into a premultiplied float picture.
//   1. basic shapes   circle, ring, rounded rectangle, polygon, strokes
//   2. combinations   set operations, growing, moving
//   3. canvas         coverage from distance, compositing, 8-bit output
#include "engine/render/canvas_raster.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <numbers>

namespace qb::raster {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Clamping t to 0..1 measures points beyond an end to that end itself, which gives strokes their
// round caps. When a equals b, t stays 0 instead of dividing by zero, and the result is the
// distance to a.
float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0.f ? std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
    return glm::length(p - (a + ab * t));
}

// The box starts inverted so that the first point sets both corners.
void boundsOf(const std::vector<glm::vec2>& points, float margin, Shape& shape) {
    shape.min = glm::vec2(std::numeric_limits<float>::max());
    shape.max = glm::vec2(std::numeric_limits<float>::lowest());
    for (const glm::vec2& p : points) {
        shape.min = glm::min(shape.min, p - margin);
        shape.max = glm::max(shape.max, p + margin);
    }
}

}  // namespace

// ---- 1. basic shapes ----------------------------------------------------------------------

Shape circle(glm::vec2 centre, float radius) {
    return {[=](glm::vec2 p) { return glm::length(p - centre) - radius; }, centre - radius,
            centre + radius};
}

Shape ring(glm::vec2 centre, float radius, float width) {
    const float half = width * 0.5f;
    // The inner difference measures to the middle of the band. With radius 10 and width 4, a point
    // 11 from the centre gives 1 - 2 = -1 (inside), one at 13 gives 1 (outside).
    return {[=](glm::vec2 p) { return std::abs(glm::length(p - centre) - radius) - half; },
            centre - radius - half, centre + radius + half};
}

Shape roundedRect(glm::vec2 min, glm::vec2 max, float radius) {
    const glm::vec2 centre = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f;
    // At most half the shorter side, so that the inner box below never gets a negative size; max
    // must not lie below min.
    radius = std::clamp(radius, 0.f, std::min(half.x, half.y));
    return {[=](glm::vec2 p) {
                // The abs folds all four corners into one, with q measured from the centre of its
                // rounding circle. For a 20 × 10 box with radius 2, the middle of the right side
                // has q = (2, -3) and distance 2 + 0 - 2 = 0; the box's centre has q = (-8, -3)
                // and 0 - 3 - 2 = -5.
                const glm::vec2 q = glm::abs(p - centre) - (half - radius);
                return glm::length(glm::max(q, 0.f)) + std::min(std::max(q.x, q.y), 0.f) - radius;
            },
            min, max};
}

Shape polygon(std::vector<glm::vec2> points) {
    assert(points.size() >= 3 && "a polygon needs three corners");
    Shape shape;
    boundsOf(points, 0.f, shape);
    shape.distance = [points = std::move(points)](glm::vec2 p) {
        float nearest = std::numeric_limits<float>::max();
        bool inside = false;
        // Starting j at the last point makes the first pass test the closing edge.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const glm::vec2 a = points[j], b = points[i];
            nearest = std::min(nearest, segmentDistance(p, a, b));
            // Counts edges crossed by a ray from p towards +x. An edge counts only if exactly one
            // end has y above p.y, so a corner shared by two edges is not counted twice, and level
            // edges are skipped before the division by b.y - a.y.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
                inside = !inside;
        }
        return inside ? -nearest : nearest;
    };
    return shape;
}

Shape segment(glm::vec2 a, glm::vec2 b, float width) {
    return polyline({a, b}, width);
}

Shape polyline(std::vector<glm::vec2> points, float width, bool closed) {
    assert(!points.empty() && "a stroke needs a point");
    Shape shape;
    const float half = width * 0.5f;
    boundsOf(points, half, shape);
    shape.distance = [points = std::move(points), half, closed](glm::vec2 p) {
        // Starting from the first point makes a single-point stroke a round dot.
        float nearest = glm::length(p - points[0]);
        for (std::size_t i = 1; i < points.size(); ++i)
            nearest = std::min(nearest, segmentDistance(p, points[i - 1], points[i]));
        if (closed) nearest = std::min(nearest, segmentDistance(p, points.back(), points[0]));
        return nearest - half;
    };
    return shape;
}

// toAngle must not be below fromAngle: a negative span matches no angle and leaves just the two
// end caps. The box is the whole ring's, larger than a short arc needs.
Shape arc(glm::vec2 centre, float radius, float fromAngle, float toAngle, float width) {
    const float half = width * 0.5f;
    const float span = toAngle - fromAngle;
    const glm::vec2 a = centre + radius * glm::vec2(std::cos(fromAngle), std::sin(fromAngle));
    const glm::vec2 b = centre + radius * glm::vec2(std::cos(toAngle), std::sin(toAngle));
    return {[=](glm::vec2 p) {
                const glm::vec2 d = p - centre;
                float along = std::atan2(d.y, d.x) - fromAngle;
                // Wraps the angle into one turn from the start. From 3π/2, a point at angle 0 is
                // first -3π/2 along, then π/2 after the wrap, so a span of π includes it.
                along -= 2.f * kPi * std::floor(along / (2.f * kPi));
                if (along <= span) return std::abs(glm::length(d) - radius) - half;
                return std::min(glm::length(p - a), glm::length(p - b)) - half;
            },
            centre - radius - half, centre + radius + half};
}

// ---- 2. combinations ----------------------------------------------------------------------

Shape unite(Shape a, Shape b) {
    const glm::vec2 min = glm::min(a.min, b.min), max = glm::max(a.max, b.max);
    return {[a = std::move(a.distance), b = std::move(b.distance)](glm::vec2 p) {
                return std::min(a(p), b(p));
            },
            min, max};
}

// Negating the cut's distance swaps its inside and outside; max then keeps points inside `from`
// and outside `cut`. Cutting adds nothing, so the box of `from` still holds.
Shape subtract(Shape from, Shape cut) {
    const glm::vec2 min = from.min, max = from.max;
    return {[a = std::move(from.distance), b = std::move(cut.distance)](glm::vec2 p) {
                return std::max(a(p), -b(p));
            },
            min, max};
}

Shape intersect(Shape a, Shape b) {
    // Shapes far apart give an inverted box here, over which paint's loops do not run.
    const glm::vec2 min = glm::max(a.min, b.min), max = glm::min(a.max, b.max);
    return {[a = std::move(a.distance), b = std::move(b.distance)](glm::vec2 p) {
                return std::max(a(p), b(p));
            },
            min, max};
}

Shape grow(Shape shape, float amount) {
    // Only outward growth widens the box; after shrinking, the old one is merely larger than
    // needed.
    const float margin = std::max(amount, 0.f);
    return {[d = std::move(shape.distance), amount](glm::vec2 p) { return d(p) - amount; },
            shape.min - margin, shape.max + margin};
}

Shape translated(Shape shape, glm::vec2 offset) {
    return {[d = std::move(shape.distance), offset](glm::vec2 p) { return d(p - offset); },
            shape.min + offset, shape.max + offset};
}

Shape rotated(Shape shape, glm::vec2 pivot, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    // A sign of 1 turns by the angle, -1 turns back.
    const auto turn = [=](glm::vec2 v, float sign) {
        return glm::vec2(c * v.x - sign * s * v.y, sign * s * v.x + c * v.y);
    };
    // Which corners end up outermost depends on the angle, so all four are turned. A 10 × 10 box
    // turned by 45° gets one about 14.1 wide.
    std::vector<glm::vec2> corners;
    for (const glm::vec2& corner : {shape.min, shape.max, glm::vec2(shape.min.x, shape.max.y),
                                    glm::vec2(shape.max.x, shape.min.y)})
        corners.push_back(pivot + turn(corner - pivot, 1.f));
    Shape out;
    boundsOf(corners, 0.f, out);
    // The shape turns forwards, so the sample point is turned back before the original is asked.
    out.distance = [d = std::move(shape.distance), pivot, turn](glm::vec2 p) {
        return d(pivot + turn(p - pivot, -1.f));
    };
    return out;
}

// Multiplying the result by the factor keeps distances in pixels, so edges stay one pixel wide: at
// factor 2, a point 3 pixels outside maps to 1.5 outside the original and returns 3. The factor
// must be positive.
Shape scaled(Shape shape, glm::vec2 pivot, float factor) {
    return {[d = std::move(shape.distance), pivot, factor](glm::vec2 p) {
                return d(pivot + (p - pivot) / factor) * factor;
            },
            pivot + (shape.min - pivot) * factor, pivot + (shape.max - pivot) * factor};
}

glm::vec4 Gradient::at(glm::vec2 p) const {
    const glm::vec2 d = to - from;
    const float len2 = glm::dot(d, d);
    // When both ends coincide, t is 0 and fromColour fills everything.
    const float t = len2 > 0.f ? std::clamp(glm::dot(p - from, d) / len2, 0.f, 1.f) : 0.f;
    return glm::mix(fromColour, toColour, t);
}

// ---- 3. canvas ----------------------------------------------------------------------------

Canvas::Canvas(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              glm::vec4(0.f)) {}

void Canvas::fill(const Shape& shape, const glm::vec4& colour, float blur) {
    paint(shape, blur, [&](glm::vec2) { return colour; });
}

void Canvas::fill(const Shape& shape, const Gradient& gradient, float blur) {
    paint(shape, blur, [&](glm::vec2 p) { return gradient.at(p); });
}

// Paints over what is there like any fill, so draw it before the shape that casts it.
void Canvas::shadow(const Shape& shape, const glm::vec4& colour, float blur, glm::vec2 offset) {
    fill(translated(shape, offset), colour, blur);
}

void Canvas::paint(const Shape& shape, float blur,
                   const std::function<glm::vec4(glm::vec2)>& colourAt) {
    // A crisp edge is a one-pixel ramp; a blurred one is a Gaussian's integral across it.
    const float reach = blur > 0.f ? 3.f * blur + 1.f : 1.f;
    // Clamped as floats first: a shape may reach far beyond the picture.
    const auto column = [&](float x) { return int(std::clamp(x, 0.f, float(width_))); };
    const auto row = [&](float y) { return int(std::clamp(y, 0.f, float(height_))); };
    // Floor and ceil round outwards so the soft fringe is not cut; x1 and y1 are exclusive. A
    // crisp shape starting at x = 10.3 begins at column 9.
    const int x0 = column(std::floor(shape.min.x - reach)),
              x1 = column(std::ceil(shape.max.x + reach));
    const int y0 = row(std::floor(shape.min.y - reach)), y1 = row(std::ceil(shape.max.y + reach));
    // With this divisor, half of erfc is the Gaussian's tail: 0.5 on the outline and about 0.001
    // three deviations outside, where the loop's box may end unseen.
    const float spread = blur * std::numbers::sqrt2_v<float>;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const glm::vec2 p(float(x) + 0.5f, float(y) + 0.5f);
            const float d = shape.distance(p);
            // The crisp ramp gives 1 at half a pixel inside, 0.5 on the outline and 0 at half a
            // pixel outside, which relies on distances being in pixels.
            const float coverage =
                blur > 0.f ? 0.5f * std::erfc(d / spread) : std::clamp(0.5f - d, 0.f, 1.f);
            if (coverage <= 0.f) continue;
            const glm::vec4 c = colourAt(p);
            const float a = c.a * coverage;
            glm::vec4& dst =
                pixels_[static_cast<std::size_t>(y) * std::size_t(width_) + std::size_t(x)];
            // The straight colour is premultiplied here, once. White at half coverage over opaque
            // black gives 0.5 in each colour channel and alpha 0.5 + 0.5 = 1.
            dst = glm::vec4(glm::vec3(c) * a, a) + dst * (1.f - a);
        }
    }
}

glm::vec4 Canvas::pixel(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < width_ && y < height_ && "pixel outside the canvas");
    return pixels_[static_cast<std::size_t>(y) * std::size_t(width_) + std::size_t(x)];
}

// Clamping comes before the cast, as colours above 1 would not fit a byte. Rounding is to nearest:
// 0.5 becomes 128.
std::vector<std::uint8_t> Canvas::rgba8() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels_.size() * 4);
    for (const glm::vec4& p : pixels_)
        for (int k = 0; k < 4; ++k)
            bytes.push_back(
                static_cast<std::uint8_t>(std::lround(std::clamp(p[k], 0.f, 1.f) * 255.f)));
    return bytes;
}

std::vector<std::uint8_t> Canvas::straightRgba8() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels_.size() * 4);
    for (const glm::vec4& p : pixels_) {
        const float a = std::clamp(p.a, 0.f, 1.f);
        for (int k = 0; k < 3; ++k) {
            // Dividing by alpha undoes paint's premultiplication: 0.25 at alpha 0.5 returns to
            // 0.5. A fully transparent pixel has no colour to recover and becomes zeros.
            const float straight = a > 0.f ? std::clamp(p[k] / a, 0.f, 1.f) : 0.f;
            bytes.push_back(static_cast<std::uint8_t>(std::lround(straight * 255.f)));
        }
        bytes.push_back(static_cast<std::uint8_t>(std::lround(a * 255.f)));
    }
    return bytes;
}

}  // namespace qb::raster
