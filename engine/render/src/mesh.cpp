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

void Mesh::append(const Mesh& other, const glm::mat4& transform, const glm::vec4& tint) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (const Vertex& v : other.vertices)
        vertices.push_back({glm::vec3(transform * glm::vec4(v.position, 1.f)),
                            glm::normalize(normalMatrix * v.normal), v.colour * tint});
    for (std::uint32_t i : other.indices) indices.push_back(base + i);
}

}  // namespace qb
