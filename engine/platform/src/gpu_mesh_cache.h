#pragma once
// GpuMeshCache: each shared mesh uploaded once, freed once no renderer holds it any more.
// Meshes never change after they are made, so the upload is also where their bounds and
// their winding are worked out.

#include <memory>
#include <unordered_map>

#include "gl_api.h"

#include "engine/render/mesh.h"
#include "vertex_array.h"

namespace qb::platform {

struct GpuMesh {
    VertexArray vertices;
    GLsizei indexCount = 0;
    Bounds localBounds;
    // Whether a triangle's (b − a) × (c − a) points out of the mesh, as its vertex normals
    // say. Code written with right-handed habits does that; the left-handed screen then sees
    // such triangles clockwise, so the renderer picks the front face per mesh.
    bool crossPointsOut = false;
};

class GpuMeshCache {
  public:
    GpuMeshCache() = default;
    GpuMeshCache(const GpuMeshCache&) = delete;
    GpuMeshCache& operator=(const GpuMeshCache&) = delete;

    // Null for an empty mesh.
    const GpuMesh* get(const std::shared_ptr<const Mesh>& mesh);
    // Frees the meshes whose last owner let go (a new mesh may reuse the address).
    void sweep();

  private:
    struct Entry {
        std::weak_ptr<const Mesh> owner;
        GpuMesh gpu;
    };
    static GpuMesh upload(const Mesh& mesh);

    std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace qb::platform
