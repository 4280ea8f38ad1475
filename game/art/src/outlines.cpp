/*
 * Makes a star outline as a closed list of points and measures how far an outline lies from the
 * origin in a given direction. The star is first laid out as ten sharp corners, then each is
 * replaced by a short arc. Angles given to outlineRadiusAt start at +y and turn towards +x, as
 * inflatedOutline expects of its radius function.
 */
#include "outlines.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/glm.hpp>

namespace quibbo::art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Replaces corner `v` (between `prev` and `next`) with an arc of `radius` touching both sides.
void addRoundedCorner(std::vector<glm::vec2>& out, glm::vec2 prev, glm::vec2 v, glm::vec2 next,
                      float radius) {
    const glm::vec2 toPrev = glm::normalize(prev - v), toNext = glm::normalize(next - v);
    // Rounding errors can push the dot product just past 1, where acos has no value. The three
    // points must differ and must not lie on one line.
    const float half = 0.5f * std::acos(std::clamp(glm::dot(toPrev, toNext), -1.f, 1.f));
    // In a right-angled corner with radius 1, the centre lies 1.41 from the corner and the arc
    // touches each side 1 away. Arcs at both ends of a side must fit on it together, which is not
    // checked here.
    const glm::vec2 centre = v + glm::normalize(toPrev + toNext) * (radius / std::sin(half));
    const glm::vec2 from = v + toPrev * (radius / std::tan(half)) - centre;
    const glm::vec2 to = v + toNext * (radius / std::tan(half)) - centre;
    const float a0 = std::atan2(from.y, from.x);
    float sweep = std::atan2(to.y, to.x) - a0;
    // Takes the short way round: from 170 to -170 degrees the difference is -340, which becomes
    // 20.
    if (sweep > kPi) sweep -= 2.f * kPi;
    if (sweep < -kPi) sweep += 2.f * kPi;
    constexpr int kSteps = 8;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = a0 + sweep * float(i) / float(kSteps);
        out.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
}

}  // namespace

std::vector<glm::vec2> starOutline(float outerRadius, float innerRatio, float tipRounding,
                                   float innerRounding) {
    std::vector<glm::vec2> corners;
    for (int i = 0; i < 10; ++i) {
        const float a = kPi * float(i) / 5.f;  // clockwise from the top tip
        // Even corners are tips and odd ones inner corners; the rounding below is picked by the
        // same test.
        const float r = i % 2 == 0 ? outerRadius : outerRadius * innerRatio;
        corners.push_back(r * glm::vec2(std::sin(a), std::cos(a)));
    }
    std::vector<glm::vec2> outline;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Adding the size before subtracting keeps the unsigned index from going below zero at the
        // first corner.
        const glm::vec2 prev = corners[(i + corners.size() - 1) % corners.size()];
        const glm::vec2 next = corners[(i + 1) % corners.size()];
        const float rounding = (i % 2 == 0 ? tipRounding : innerRounding) * outerRadius;
        addRoundedCorner(outline, prev, corners[i], next, rounding);
    }
    return outline;
}

// Returns the nearest crossing, or 0 if the ray meets no edge. The last point is joined to the
// first, so the outline must not repeat its first point to close.
float outlineRadiusAt(const std::vector<glm::vec2>& outline, float angle) {
    const glm::vec2 ray(std::sin(angle), std::cos(angle));
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const glm::vec2 edge = b - a;
        const float denom = ray.x * edge.y - ray.y * edge.x;
        // An edge along the ray's direction, or one of no length, has no single crossing.
        if (std::abs(denom) < 1e-9f) continue;
        // Solve t·ray = a + s·edge.
        const float t = (a.x * edge.y - a.y * edge.x) / denom;
        const float s = (a.x * ray.y - a.y * ray.x) / denom;
        // A little slack so that a ray through a corner is caught by one of its two edges.
        if (t > 0.f && s >= -1e-4f && s <= 1.f + 1e-4f) nearest = std::min(nearest, t);
    }
    return nearest == std::numeric_limits<float>::max() ? 0.f : nearest;
}

}  // namespace quibbo::art
