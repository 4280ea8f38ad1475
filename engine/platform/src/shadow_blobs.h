#pragma once
// Blob shadows: where a dark soft disc goes under each mesh that casts one. The surface below
// is the highest other mesh whose top lies under the caster's bottom and whose footprint
// holds the caster's centre (the table, a tile, a plate); nothing below, no shadow.

#include <vector>

#include <glm/glm.hpp>

#include "scene_meshes.h"

namespace qb::platform {

struct ShadowBlob {
    glm::vec3 centre{0.f};  // on the surface
    float radius = 0.f;
    float strength = 0.f;  // 0..1, fading as the caster rises
};

std::vector<ShadowBlob> findShadowBlobs(const std::vector<MeshItem>& items);

}  // namespace qb::platform
