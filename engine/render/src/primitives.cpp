// Mesh generators.
//   1. helpers           triangle and grid emission
//   2. boxes             flat and rounded, one grid per face
//   3. revolved shapes   lathe, cylinder, cone, sphere, capsule, torus
//   4. plane, tube, normals
#include "engine/render/primitives.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <vector>

namespace qb {
namespace {

// ---- 1. helpers -----------------------------------------------------------------------------

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOnAxis = 1e-6f;

void addTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Two triangles over the cell whose corners are p00, p10 (one step along the first grid
// direction), p01 (one step along the second) and p11, for grids laid out so that the
// outside normal is cross(second, first).
void addCell(Mesh& mesh, std::uint32_t p00, std::uint32_t p10, std::uint32_t p01,
             std::uint32_t p11) {
    addTriangle(mesh, p00, p10, p01);
    addTriangle(mesh, p10, p11, p01);
}

// ---- 2. boxes ---------------------------------------------------------------------------

// Grid coordinates along one axis of a rounded box face: the flat middle as one step, and
// `steps` towards each end spaced so that the rounded edge gets equal angles.
std::vector<float> roundedAxisSamples(float half, float radius, int steps) {
    const float inner = half - radius;
    std::vector<float> samples;
    for (int k = steps; k >= 1; --k)
        samples.push_back(-(inner + radius * std::tan(kPi / 4.f * float(k) / float(steps))));
    samples.push_back(-inner);
    if (inner > kOnAxis) samples.push_back(inner);
    for (int k = 1; k <= steps; ++k)
        samples.push_back(inner + radius * std::tan(kPi / 4.f * float(k) / float(steps)));
    return samples;
}

// Every face is a grid on the box's surface that is pushed onto the rounded shape: a point
// keeps its place over the flat inner box and moves onto the rounding radius around it.
Mesh roundedBox(const glm::vec3& size, float radius, int steps, const glm::vec4& colour) {
    const glm::vec3 half = size * 0.5f;
    const glm::vec3 inner = half - radius;
    std::vector<float> samples[3];
    for (int axis = 0; axis < 3; ++axis)
        samples[axis] = radius > 0.f ? roundedAxisSamples(half[axis], radius, steps)
                                     : std::vector<float>{-half[axis], half[axis]};
    Mesh mesh;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.f, -1.f}) {
            // Tangents chosen so that cross(second, first) is the face's outward normal.
            const int first = sign > 0.f ? (axis + 2) % 3 : (axis + 1) % 3;
            const int second = sign > 0.f ? (axis + 1) % 3 : (axis + 2) % 3;
            const auto& us = samples[first];
            const auto& vs = samples[second];
            const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
            for (float v : vs) {
                for (float u : us) {
                    glm::vec3 q(0.f);
                    q[axis] = sign * half[axis];
                    q[first] = u;
                    q[second] = v;
                    glm::vec3 normal(0.f);
                    normal[axis] = sign;
                    glm::vec3 position = q;
                    if (radius > 0.f) {
                        const glm::vec3 core = glm::clamp(q, -inner, inner);
                        normal = glm::normalize(q - core);
                        position = core + normal * radius;
                    }
                    mesh.vertices.push_back({position, normal, colour});
                }
            }
            const auto row = static_cast<std::uint32_t>(us.size());
            for (std::uint32_t j = 0; j + 1 < vs.size(); ++j)
                for (std::uint32_t i = 0; i + 1 < row; ++i) {
                    const std::uint32_t p00 = base + j * row + i;
                    addCell(mesh, p00, p00 + 1, p00 + row, p00 + row + 1);
                }
        }
    }
    return mesh;
}

// ---- 3. revolved shapes -----------------------------------------------------------------

// Sweeps (r, y) points with their (r, y) normals around the y axis. Every ring repeats its
// first vertex at the end so that the seam is an ordinary cell.
Mesh revolve(std::span<const glm::vec2> points, std::span<const glm::vec2> normals, int sides,
             const glm::vec4& colour) {
    sides = std::max(sides, 3);
    const auto ringSize = static_cast<std::uint32_t>(sides + 1);
    Mesh mesh;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const bool pole = points[i].x < kOnAxis;
        for (int j = 0; j <= sides; ++j) {
            const float angle = 2.f * kPi * float(j) / float(sides);
            // A pole vertex serves one cell only, so its normal faces the middle of that cell.
            const float normalAngle = angle + (pole ? kPi / float(sides) : 0.f);
            const glm::vec3 position(points[i].x * std::cos(angle), points[i].y,
                                     points[i].x * std::sin(angle));
            const glm::vec3 normal(normals[i].x * std::cos(normalAngle), normals[i].y,
                                   normals[i].x * std::sin(normalAngle));
            mesh.vertices.push_back({position, glm::normalize(normal), colour});
        }
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (points[i] == points[i + 1]) continue;  // a hard edge: no surface in between
        const bool bottomPole = points[i].x < kOnAxis;
        const bool topPole = points[i + 1].x < kOnAxis;
        if (bottomPole && topPole) continue;
        for (std::uint32_t j = 0; j < ringSize - 1; ++j) {
            const auto p00 = static_cast<std::uint32_t>(i) * ringSize + j;
            const std::uint32_t p10 = p00 + 1, p01 = p00 + ringSize, p11 = p01 + 1;
            if (bottomPole)
                addTriangle(mesh, p00, p11, p01);
            else if (topPole)
                addTriangle(mesh, p00, p10, p01);
            else
                addCell(mesh, p00, p10, p01, p11);
        }
    }
    return mesh;
}

// Normal of the profile walk from a to b: the walk has the solid on its left.
glm::vec2 segmentNormal(const glm::vec2& a, const glm::vec2& b) {
    const glm::vec2 d = b - a;
    return glm::normalize(glm::vec2(d.y, -d.x));
}

}  // namespace

Mesh boxMesh(const glm::vec3& size, const glm::vec4& colour) {
    return roundedBox(size, 0.f, 1, colour);
}

Mesh roundedBoxMesh(const glm::vec3& size, float radius, int segments, const glm::vec4& colour) {
    const float limit = 0.5f * std::min({size.x, size.y, size.z});
    radius = std::clamp(radius, 0.f, limit);
    return roundedBox(size, radius, std::max(1, (segments + 1) / 2), colour);
}

Mesh latheMesh(std::span<const glm::vec2> profile, int sides, const glm::vec4& colour) {
    std::vector<glm::vec2> normals(profile.size(), glm::vec2(0.f));
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        if (profile[i] == profile[i + 1]) continue;
        const glm::vec2 n = segmentNormal(profile[i], profile[i + 1]);
        normals[i] += n;
        normals[i + 1] += n;
    }
    for (glm::vec2& n : normals)
        if (glm::dot(n, n) > 0.f) n = glm::normalize(n);
    return revolve(profile, normals, sides, colour);
}

Mesh cylinderMesh(float radius, float height, int sides, const glm::vec4& colour) {
    const float h = height * 0.5f;
    const glm::vec2 profile[] = {{0.f, -h},   {radius, -h}, {radius, -h},
                                 {radius, h}, {radius, h},  {0.f, h}};
    return latheMesh(profile, sides, colour);
}

Mesh coneMesh(float radius, float height, int sides, const glm::vec4& colour) {
    const float h = height * 0.5f;
    const glm::vec2 profile[] = {{0.f, -h}, {radius, -h}, {radius, -h}, {0.f, h}};
    return latheMesh(profile, sides, colour);
}

Mesh sphereMesh(float radius, int rings, int sectors, const glm::vec4& colour) {
    rings = std::max(rings, 2);
    std::vector<glm::vec2> points, normals;
    for (int i = 0; i <= rings; ++i) {
        const float a = kPi * float(i) / float(rings);
        const glm::vec2 n(std::sin(a), -std::cos(a));
        normals.push_back(n);
        points.push_back(i == 0 || i == rings ? glm::vec2(0.f, n.y * radius) : n * radius);
    }
    return revolve(points, normals, sectors, colour);
}

Mesh capsuleMesh(float radius, float height, int rings, int sectors, const glm::vec4& colour) {
    rings = std::max(rings, 1);
    const float offset = std::max(height * 0.5f - radius, 0.f);
    std::vector<glm::vec2> points, normals;
    for (int i = 0; i <= 2 * rings + 1; ++i) {
        // Rings 0..rings walk the bottom hemisphere up to its equator, the rest the top one.
        const bool top = i > rings;
        const float a = kPi * 0.5f * float(top ? i - 1 : i) / float(rings);
        const glm::vec2 n(std::sin(a), -std::cos(a));
        const float y = n.y * radius + (top ? offset : -offset);
        normals.push_back(n);
        points.push_back({n.x < kOnAxis ? 0.f : n.x * radius, y});
    }
    return revolve(points, normals, sectors, colour);
}

Mesh torusMesh(float majorRadius, float minorRadius, int majorSegments, int minorSegments,
               const glm::vec4& colour) {
    minorSegments = std::max(minorSegments, 3);
    std::vector<glm::vec2> points, normals;
    for (int i = 0; i <= minorSegments; ++i) {
        // Starts at the inside bottom so the seam ring hides under the ring.
        const float a = 2.f * kPi * float(i % minorSegments) / float(minorSegments) - kPi * 0.5f;
        const glm::vec2 n(std::cos(a), std::sin(a));
        normals.push_back(n);
        points.push_back(glm::vec2(majorRadius, 0.f) + n * minorRadius);
    }
    return revolve(points, normals, majorSegments, colour);
}

// ---- 4. plane, tube, normals --------------------------------------------------------------

Mesh planeMesh(const glm::vec2& size, int subdivisions, const glm::vec4& colour) {
    const int n = std::max(subdivisions, 1);
    const auto row = static_cast<std::uint32_t>(n + 1);
    Mesh mesh;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            mesh.vertices.push_back({{size.x * (float(i) / float(n) - 0.5f), 0.f,
                                      size.y * (float(j) / float(n) - 0.5f)},
                                     {0.f, 1.f, 0.f},
                                     colour});
    // x then z: cross(z, x) = +y, the face's normal.
    for (std::uint32_t j = 0; j + 1 < row; ++j)
        for (std::uint32_t i = 0; i + 1 < row; ++i) {
            const std::uint32_t p00 = j * row + i;
            addCell(mesh, p00, p00 + 1, p00 + row, p00 + row + 1);
        }
    return mesh;
}

Mesh tubeMesh(std::span<const glm::vec3> path, float radius, int sides, bool closedLoop,
              const glm::vec4& colour) {
    sides = std::max(sides, 3);
    const std::size_t count = path.size();
    Mesh mesh;
    if (count < 2) return mesh;
    const auto at = [&](std::ptrdiff_t k) {
        const auto n = static_cast<std::ptrdiff_t>(count);
        if (closedLoop) return path[static_cast<std::size_t>(((k % n) + n) % n)];
        return path[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(k, 0, n - 1))];
    };
    std::vector<glm::vec3> tangents(count), across(count);
    for (std::size_t k = 0; k < count; ++k) {
        const auto i = static_cast<std::ptrdiff_t>(k);
        const glm::vec3 along = at(i + 1) - at(i - 1);
        assert(glm::dot(along, along) > 0.f && "a tube's path needs points apart");
        tangents[k] = glm::normalize(along);
    }
    // Frames carried along the path so the tube does not twist.
    const glm::vec3 t0 = tangents[0];
    const glm::vec3 seed = std::abs(t0.y) < 0.9f ? glm::vec3(0.f, 1.f, 0.f) : glm::vec3(1.f, 0, 0);
    across[0] = glm::normalize(seed - glm::dot(seed, t0) * t0);
    const auto transport = [](const glm::vec3& n, const glm::vec3& t) {
        return glm::normalize(n - glm::dot(n, t) * t);
    };
    for (std::size_t k = 1; k < count; ++k) across[k] = transport(across[k - 1], tangents[k]);
    if (closedLoop) {
        // Spread the frame's mismatch on return to the start evenly around the loop.
        const glm::vec3 back = transport(across[count - 1], t0);
        const float mismatch =
            std::atan2(glm::dot(glm::cross(across[0], back), t0), glm::dot(across[0], back));
        for (std::size_t k = 1; k < count; ++k) {
            const float a = -mismatch * float(k) / float(count);
            const glm::vec3 n = across[k], b = glm::cross(tangents[k], n);
            across[k] = n * std::cos(a) + b * std::sin(a);
        }
    }
    const auto ringSize = static_cast<std::uint32_t>(sides + 1);
    for (std::size_t k = 0; k < count; ++k) {
        // b = n × t makes the ring run so that the outside normal is cross(around, along).
        const glm::vec3 n = across[k], b = glm::cross(n, tangents[k]);
        for (int j = 0; j <= sides; ++j) {
            const float a = 2.f * kPi * float(j) / float(sides);
            const glm::vec3 out = n * std::cos(a) + b * std::sin(a);
            mesh.vertices.push_back({path[k] + out * radius, out, colour});
        }
    }
    const std::size_t segments = closedLoop ? count : count - 1;
    for (std::size_t k = 0; k < segments; ++k) {
        const auto ring = static_cast<std::uint32_t>(k) * ringSize;
        const auto next = static_cast<std::uint32_t>((k + 1) % count) * ringSize;
        for (std::uint32_t j = 0; j < ringSize - 1; ++j)
            addCell(mesh, ring + j, ring + j + 1, next + j, next + j + 1);
    }
    if (closedLoop) return mesh;
    for (const bool end : {false, true}) {
        const std::size_t k = end ? count - 1 : 0;
        const glm::vec3 normal = end ? tangents[k] : -tangents[k];
        const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back({path[k], normal, colour});
        for (std::uint32_t j = 0; j < ringSize; ++j)
            mesh.vertices.push_back(
                {mesh.vertices[static_cast<std::uint32_t>(k) * ringSize + j].position, normal,
                 colour});
        for (std::uint32_t j = 1; j < ringSize; ++j) {
            if (end)
                addTriangle(mesh, centre, centre + j, centre + j + 1);
            else
                addTriangle(mesh, centre, centre + j + 1, centre + j);
        }
    }
    return mesh;
}

void recomputeNormals(Mesh& mesh) {
    std::vector<glm::vec3> sums(mesh.vertices.size(), glm::vec3(0.f));
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        const glm::vec3 n = frontNormal(mesh.vertices[a].position, mesh.vertices[b].position,
                                        mesh.vertices[c].position);
        sums[a] += n;
        sums[b] += n;
        sums[c] += n;
    }
    for (std::size_t i = 0; i < sums.size(); ++i)
        if (glm::dot(sums[i], sums[i]) > 0.f) mesh.vertices[i].normal = glm::normalize(sums[i]);
}

}  // namespace qb
