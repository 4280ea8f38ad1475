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
        agreement += glm::dot(cross, a.normal + b.normal + c.normal) > 0.f ? 1.0 : -1.0;
    }
    return agreement > 0.0;
}

}  // namespace

GpuMeshCache::~GpuMeshCache() {
    for (auto& [mesh, entry] : entries_) release(entry.gpu);
}

const GpuMesh* GpuMeshCache::get(const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh || mesh->indices.empty() || mesh->vertices.empty()) return nullptr;
    auto it = entries_.find(mesh.get());
    if (it != entries_.end()) {
        if (it->second.owner.lock() == mesh) return &it->second.gpu;
        release(it->second.gpu);  // the old mesh died and this one took its address
        entries_.erase(it);
    }
    Entry& entry = entries_[mesh.get()];
    entry.owner = mesh;
    entry.gpu = upload(*mesh);
    return &entry.gpu;
}

void GpuMeshCache::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            release(it->second.gpu);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

GpuMesh GpuMeshCache::upload(const Mesh& mesh) {
    GpuMesh gpu;
    gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
    gpu.localBounds = mesh.localBounds();
    gpu.crossPointsOut = crossPointsOut(mesh);
    glGenVertexArrays(1, &gpu.vertexArray);
    glBindVertexArray(gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &gpu.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const auto attribute = [](GLuint location, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(Vertex, position));
    attribute(1, 3, offsetof(Vertex, normal));
    attribute(2, 4, offsetof(Vertex, colour));
    glBindVertexArray(0);
    return gpu;
}

void GpuMeshCache::release(GpuMesh& gpu) {
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
    glDeleteVertexArrays(1, &gpu.vertexArray);
    gpu = {};
}

}  // namespace qb::platform
