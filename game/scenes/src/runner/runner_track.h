#pragma once
// The runner's track as scene data: the look and size of a layer, its 18 spots, and the seven
// object templates the layers copy.

#include <glm/vec3.hpp>

#include "engine/core/scene.h"
#include "game/runner/layer.h"

namespace quibbo::runner_track {

// A layer is a unit box scaled to a slab 6 long (x), 0.2 thick and 1.5 wide (z): three lanes
// at z = -0.5, 0 and 0.5, its top at y = 0.1.
inline constexpr glm::vec3 kLayerScale{6.f, 0.2f, 1.5f};
inline constexpr float kLayerTop = 0.1f;

// The seven templates (kinds 0 to 6), kept under an inactive holder so they never play.
struct Templates {
    qb::GameObject* kinds[Layer::kStar + 1] = {};
};
Templates addObjectTemplates(qb::Scene& scene, qb::Transform& holder);

// A layer object below `parent`: the slab and its lane lines, its trigger volume, a Layer with
// its spots and templates.
// An empty stretch of track behind the first layer, `length` long, for the hero to start on.
qb::GameObject& addStartPad(qb::Scene& scene, qb::Transform& parent, float length);

qb::GameObject& addLayer(qb::Scene& scene, qb::Transform& parent, const Templates& templates,
                         const char* name);

}  // namespace quibbo::runner_track
