#include "engine/render/mesh.h"

#include <limits>

namespace qb {

Bounds Mesh::localBounds() const {
    if (vertices.empty()) return {};
    Bounds b{glm::vec3(std::numeric_limits<float>::max()),
             glm::vec3(std::numeric_limits<float>::lowest())};
    for (const Vertex& v : vertices) b.encapsulate(v.position);
    return b;
}

// The centre goes through `m`, and each world half size gathers the box's half sizes along
// m's axes without their signs: the box around the eight placed corners, for less work.
Bounds Bounds::transformed(const glm::mat4& m) const {
    const glm::vec3 centre(m * glm::vec4(center(), 1.f));
    const glm::vec3 e = extents();
    const glm::vec3 half = glm::abs(glm::vec3(m[0])) * e.x + glm::abs(glm::vec3(m[1])) * e.y +
                           glm::abs(glm::vec3(m[2])) * e.z;
    return {centre - half, centre + half};
}

void Mesh::append(const Mesh& other, const glm::mat4& transform, const glm::vec4& tint) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (const Vertex& v : other.vertices)
        vertices.push_back({glm::vec3(transform * glm::vec4(v.position, 1.f)),
                            glm::normalize(normalMatrix * v.normal), v.colour * tint});
    // A mirroring transform turns triangles inside out; swapping two corners restores them.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.f;
    for (std::size_t t = 0; t + 2 < other.indices.size(); t += 3) {
        indices.push_back(base + other.indices[t]);
        indices.push_back(base + other.indices[t + (mirrored ? 2 : 1)]);
        indices.push_back(base + other.indices[t + (mirrored ? 1 : 2)]);
    }
}

}  // namespace qb
