#pragma once
// The index buffer every quad batch shares the shape of: two triangles per four vertices.

#include <cstddef>

#include <epoxy/gl.h>

namespace qb::platform {

// Makes `buffer` (bound to the current vertex array) hold indices for at least `quads` quads;
// `capacity` remembers how many it holds.
void ensureQuadIndices(GLuint buffer, std::size_t& capacity, std::size_t quads);

}  // namespace qb::platform
