/*
 * Uploads a mesh the first time it is asked for and hands back the same GPU copy afterwards.
 * Entries are found by the mesh's address but hold only a weak pointer, so the cache does not keep
 * a mesh alive; get() and sweep() both drop entries whose mesh has died.
 */
#include "gpu_mesh_cache.h"

#include <cstddef>

namespace qb::platform {

namespace {

bool crossPointsOut(const Mesh& mesh) {
    // A vote over all triangles, so the odd sliver or flat seam does not decide.
    double agreement = 0.0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        const glm::vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
        // Each triangle has one vote whatever its size, and a zero dot product votes against: 10
        // outward and 2 flat give 8, so true; a tie gives false.
        agreement += glm::dot(cross, a.normal + b.normal + c.normal) > 0.f ? 1.0 : -1.0;
    }
    return agreement > 0.0;
}

}  // namespace

const GpuMesh* GpuMeshCache::get(const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh || mesh->indices.empty() || mesh->vertices.empty()) return nullptr;
    auto it = entries_.find(mesh.get());
    if (it != entries_.end()) {
        // An expired owner locks to null, which cannot equal the live mesh passed in.
        if (it->second.owner.lock() == mesh) return &it->second.gpu;
        entries_.erase(it);  // the old mesh died and this one took its address
    }
    // Growing an unordered_map does not move its elements, so the returned pointer holds until
    // this entry is erased.
    return &entries_.emplace(mesh.get(), Entry{mesh, upload(*mesh)}).first->second.gpu;
}

void GpuMeshCache::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired())
            it = entries_.erase(it);
        else
            ++it;
    }
}

GpuMesh GpuMeshCache::upload(const Mesh& mesh) {
    // The attribute numbers 0, 1 and 2 must match the layout locations in the mesh pass's vertex
    // shader.
    GpuMesh gpu{VertexArray(sizeof(Vertex), {{0, 3, offsetof(Vertex, position)},
                                             {1, 3, offsetof(Vertex, normal)},
                                             {2, 4, offsetof(Vertex, colour)}}),
                static_cast<GLsizei>(mesh.indices.size()), mesh.localBounds(),
                crossPointsOut(mesh)};
    gpu.vertices.upload(mesh.vertices.data(), mesh.vertices.size() * sizeof(Vertex),
                        mesh.indices.data(), mesh.indices.size() * sizeof(std::uint32_t));
    return gpu;
}

}  // namespace qb::platform
