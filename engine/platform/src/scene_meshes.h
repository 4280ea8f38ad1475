#pragma once
// The meshes one frame draws, gathered from the engine's active mesh renderers.

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"
#include "frame_view.h"

namespace qb {
class Engine;
class MeshRenderer;
}  // namespace qb

namespace qb::platform {

class GpuMeshCache;
struct GpuMesh;

struct MeshItem {
    const MeshRenderer* renderer = nullptr;
    const GpuMesh* gpu = nullptr;
    glm::mat4 model{1.f};
    Bounds world;
    bool transparent = false;
    // Whether the camera's view holds any of it. An item outside still casts its shadow and
    // glow, which may reach into the view.
    bool inView = true;
};

// Opaque meshes first, near to far, then the see-through ones from far to near.
std::vector<MeshItem> collectMeshes(Engine& engine, GpuMeshCache& cache, const FrameView& view);

}  // namespace qb::platform
