/*
 * Fills an index buffer for quads and grows it on demand, leaving it bound either way.
 */
#include "quad_indices.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace qb::platform {

void ensureQuadIndices(GLuint buffer, std::size_t& capacity, std::size_t quads) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    if (quads <= capacity) return;
    // At least doubles, so regrowth stays rare: from 100, asking for 101 gives 200.
    capacity = std::max<std::size_t>(quads, capacity * 2);
    std::vector<std::uint32_t> indices;
    indices.reserve(capacity * 6);
    // Quad 1 gets 4, 5, 6, 4, 6, 7.
    for (std::uint32_t q = 0; q < capacity; ++q)
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + i);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
}

}  // namespace qb::platform
