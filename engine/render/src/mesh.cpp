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

Bounds Bounds::transformed(const glm::mat4& m) const {
    Bounds world{glm::vec3(std::numeric_limits<float>::max()),
                 glm::vec3(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y,
                          (corner & 4) ? max.z : min.z);
        world.encapsulate(glm::vec3(m * glm::vec4(p, 1.f)));
    }
    return world;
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
