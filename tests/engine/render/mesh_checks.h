#pragma once
// Checks on generated meshes, shared by the tests of the primitives and of the game's art.
// Each reports the first offending triangle or edge only, so a broken mesh gives one line.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/mesh.h"
#include "engine/render/primitives.h"

namespace qb::test {

inline glm::vec3 corner(const Mesh& mesh, std::size_t triangle, int k) {
    return mesh.vertices[mesh.indices[triangle * 3 + static_cast<std::size_t>(k)]].position;
}

// Whole triangles, indices in range, no zero-area triangles, unit normals.
inline void expectWellFormed(const Mesh& mesh) {
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (std::uint32_t i : mesh.indices) ASSERT_LT(i, mesh.vertices.size());
    for (std::size_t t = 0; t < mesh.indices.size() / 3; ++t) {
        const float area =
            glm::length(frontNormal(corner(mesh, t, 0), corner(mesh, t, 1), corner(mesh, t, 2)));
        ASSERT_GT(area, 1e-9f) << "degenerate triangle " << t;
    }
    for (std::size_t v = 0; v < mesh.vertices.size(); ++v)
        ASSERT_NEAR(glm::length(mesh.vertices[v].normal), 1.f, 1e-4f) << "vertex " << v;
}

// The side a triangle's winding shows as its front agrees with the normals of its corners.
inline void expectWindingMatchesNormals(const Mesh& mesh, float minAgreement = 0.2f) {
    for (std::size_t t = 0; t < mesh.indices.size() / 3; ++t) {
        const glm::vec3 n =
            glm::normalize(frontNormal(corner(mesh, t, 0), corner(mesh, t, 1), corner(mesh, t, 2)));
        for (int k = 0; k < 3; ++k) {
            const Vertex& v = mesh.vertices[mesh.indices[t * 3 + static_cast<std::size_t>(k)]];
            ASSERT_GT(glm::dot(n, v.normal), minAgreement)
                << "triangle " << t << " corner " << k << " at " << v.position.x << ", "
                << v.position.y << ", " << v.position.z;
        }
    }
}

// Watertight: with vertices welded by position, every directed edge is met exactly once by a
// neighbour running the other way.
inline void expectClosed(const Mesh& mesh) {
    using Key = std::tuple<long, long, long>;
    const auto key = [](const glm::vec3& p) {
        return Key{std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
    };
    std::map<std::pair<Key, Key>, int> edges;
    for (std::size_t t = 0; t < mesh.indices.size() / 3; ++t)
        for (int k = 0; k < 3; ++k)
            ++edges[{key(corner(mesh, t, k)), key(corner(mesh, t, (k + 1) % 3))}];
    for (const auto& [edge, count] : edges) {
        const auto twin = edges.find({edge.second, edge.first});
        ASSERT_EQ(count, 1) << "edge used twice the same way";
        ASSERT_TRUE(twin != edges.end() && twin->second == 1)
            << "open edge from " << std::get<0>(edge.first) << ", " << std::get<1>(edge.first)
            << ", " << std::get<2>(edge.first) << " (1e-4 units)";
    }
}

// Enclosed volume by the divergence theorem; positive when the triangles face outwards.
inline float signedVolume(const Mesh& mesh) {
    float sum = 0.f;
    for (std::size_t t = 0; t < mesh.indices.size() / 3; ++t) {
        const glm::vec3 a = corner(mesh, t, 0);
        sum += glm::dot(a, frontNormal(a, corner(mesh, t, 1), corner(mesh, t, 2)));
    }
    return sum / 6.f;
}

}  // namespace qb::test
