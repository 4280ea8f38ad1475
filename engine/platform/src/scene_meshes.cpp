#include "scene_meshes.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/view_volume.h"
#include "gpu_mesh_cache.h"

namespace qb::platform {

std::vector<MeshItem> collectMeshes(Engine& engine, GpuMeshCache& cache, const FrameView& view) {
    std::vector<MeshItem> items;
    const ViewVolume volume(view.viewProjection);
    for (MeshRenderer* renderer : engine.findObjectsOfType<MeshRenderer>()) {
        if (!renderer->isActiveAndEnabled()) continue;
        const GpuMesh* gpu = cache.get(renderer->mesh);
        if (!gpu) continue;
        MeshItem item;
        item.renderer = renderer;
        item.gpu = gpu;
        item.model = renderer->transform().localToWorld();
        item.world = gpu->localBounds.transformed(item.model);
        item.transparent = renderer->material.colour.a < 0.999f;
        item.inView = volume.sees(item.world.min, item.world.max);
        items.push_back(item);
    }
    const auto distance = [&view](const MeshItem& i) {
        const glm::vec3 d = i.world.center() - view.eye;
        return glm::dot(d, d);
    };
    // Near opaque meshes first: what they hide is then skipped by the depth test before it
    // is shaded, which is most of the cost on a software GL.
    std::sort(items.begin(), items.end(), [&distance](const MeshItem& a, const MeshItem& b) {
        if (a.transparent != b.transparent) return !a.transparent;
        return a.transparent ? distance(a) > distance(b) : distance(a) < distance(b);
    });
    return items;
}

}  // namespace qb::platform
