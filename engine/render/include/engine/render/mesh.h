#pragma once
// Mesh: triangles in an object's local space, made by code (see primitives.h). Shared between
// renderers; the platform uploads each mesh once.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace qb {

struct Bounds {
    glm::vec3 min{0.f};
    glm::vec3 max{0.f};
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    glm::vec3 extents() const { return (max - min) * 0.5f; }
    bool contains(const glm::vec3& p) const {
        return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max));
    }
    void encapsulate(const glm::vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    // The axis-aligned box around this box placed by `m`.
    Bounds transformed(const glm::mat4& m) const;
};

struct Vertex {
    glm::vec3 position{0.f};
    glm::vec3 normal{0.f, 1.f, 0.f};
    glm::vec4 colour{1.f};  // multiplied with the material colour
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles, counter-clockwise seen from outside

    Bounds localBounds() const;
    // Appends another mesh placed by `transform` (for composite kitchen objects).
    void append(const Mesh& other, const glm::mat4& transform = glm::mat4(1.f),
                const glm::vec4& tint = glm::vec4(1.f));
};

}  // namespace qb
