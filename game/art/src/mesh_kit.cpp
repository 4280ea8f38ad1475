/*
 * Builds coloured meshes from a few numbers and makes the matrices that put parts in their places.
 * The disc is a side profile spun round the y axis; the pillow is a sphere-like grid whose rings
 * follow an outline given as a function of angle.
 */
#include "mesh_kit.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/primitives.h"

namespace quibbo::art {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

glm::mat4 place(const glm::vec3& at, const glm::vec3& degrees, const glm::vec3& scale) {
    assert(scale.x > 0.f && scale.y > 0.f && scale.z > 0.f && "a mirrored part turns inside out");
    // Each call multiplies on the right, so a point goes through these lines from the bottom up.
    // With a scale of 2 in x, 90 degrees about y and a move of 1 in x, the point (1, 0, 0) becomes
    // (2, 0, 0), then (0, 0, -2), then (1, 0, -2).
    glm::mat4 m = glm::translate(glm::mat4(1.f), at);
    m = glm::rotate(m, glm::radians(degrees.y), {0.f, 1.f, 0.f});
    m = glm::rotate(m, glm::radians(degrees.x), {1.f, 0.f, 0.f});
    m = glm::rotate(m, glm::radians(degrees.z), {0.f, 0.f, 1.f});
    return glm::scale(m, scale);
}

qb::Mesh roundedDisc(float radius, float height, float rounding, const glm::vec4& colour,
                     int sides) {
    // Two rims share the height, so neither may take more than half: a height of 0.2 limits a
    // rounding of 0.5 to 0.1.
    rounding = std::clamp(rounding, 0.001f, std::min(radius, height * 0.5f));
    // The profile starts and ends on the axis, which closes the bottom and top faces.
    std::vector<glm::vec2> profile{{0.f, 0.f}};
    constexpr int kSteps = 4;
    for (int i = 0; i <= kSteps; ++i) {  // bottom rim, then top rim, each a quarter circle
        const float a = kPi * 0.5f * float(i) / float(kSteps);
        profile.push_back(
            {radius - rounding + rounding * std::sin(a), rounding * (1.f - std::cos(a))});
    }
    for (int i = 0; i <= kSteps; ++i) {
        const float a = kPi * 0.5f * float(i) / float(kSteps);
        profile.push_back({radius - rounding + rounding * std::cos(a),
                           height - rounding + rounding * std::sin(a)});
    }
    profile.push_back({0.f, height});
    return qb::latheMesh(profile, sides, colour);
}

// Needs at least 3 angle steps and 2 depth steps. 20 by 8 gives two poles and 7 rings of 20, 142
// vertices in all, and 280 triangles.
qb::Mesh inflatedOutline(const std::function<float(float)>& radiusAt, float frontDepth,
                         float backDepth, int angleSteps, int depthSteps, const glm::vec4& colour,
                         float fullness) {
    // A sphere's grid squeezed into the outline: latitude runs from the front pole (−z) over
    // the outline to the back pole. Rings share their first vertex, so there is no seam.
    qb::Mesh mesh;
    const auto around = static_cast<std::uint32_t>(angleSteps);
    mesh.vertices.push_back({{0.f, 0.f, -frontDepth}, {0.f, 0.f, -1.f}, colour});
    for (int i = 1; i < depthSteps; ++i) {
        const float latitude = kPi * float(i) / float(depthSteps);
        const float spread = std::sin(latitude);
        // A negative base with a fractional power is not a number, so the sign is taken off and
        // put back. A fullness of 0.5 lifts 0.25 to 0.5, keeping the face deep until close to the
        // rim.
        const float depth =
            std::copysign(std::pow(std::abs(std::cos(latitude)), fullness), std::cos(latitude));
        for (int k = 0; k < angleSteps; ++k) {
            const float angle = 2.f * kPi * float(k) / float(angleSteps);
            const float r = radiusAt(angle) * spread;
            const float z = depth > 0.f ? -frontDepth * depth : -backDepth * depth;
            mesh.vertices.push_back({{r * std::sin(angle), r * std::cos(angle), z}, {}, colour});
        }
    }
    const auto back = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({{0.f, 0.f, backDepth}, {0.f, 0.f, 1.f}, colour});
    // Rings count from 1, after the front pole at index 0. The remainder wraps the last column to
    // the first: with 20 around, ring(2, 20) is 21.
    const auto ring = [&](int i, std::uint32_t k) {
        return 1u + static_cast<std::uint32_t>(i - 1) * around + k % around;
    };
    for (std::uint32_t k = 0; k < around; ++k) {
        mesh.indices.insert(mesh.indices.end(), {0u, ring(1, k + 1), ring(1, k)});
        // With 2 depth steps this loop is empty and both fans meet on the single ring.
        for (int i = 1; i + 1 < depthSteps; ++i)
            mesh.indices.insert(mesh.indices.end(),
                                {ring(i, k), ring(i, k + 1), ring(i + 1, k), ring(i, k + 1),
                                 ring(i + 1, k + 1), ring(i + 1, k)});
        mesh.indices.insert(mesh.indices.end(),
                            {ring(depthSteps - 1, k), ring(depthSteps - 1, k + 1), back});
    }
    // Ring vertices were added with empty normals, and these can only be worked out once the
    // triangles exist.
    qb::recomputeNormals(mesh);
    return mesh;
}

}  // namespace quibbo::art
