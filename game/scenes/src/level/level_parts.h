#pragma once
// The small builders every level object uses (beside kit/scene_parts.h): cells, meshes turned
// to the camera, pickup volumes.

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "game/art/kitchen_meshes.h"
#include "game/content/moves.h"
#include "kit/scene_parts.h"

namespace quibbo {

inline constexpr float kPickupTrigger = 0.6f;  // side of the star, cake and hazard volumes

// The kitchen meshes face −z; the camera looks along −x, so they turn to face +x.
glm::quat facingCamera();
glm::vec3 cellCentre(GridCell c, float y);
// The mesh on a child "Model", turned by `turn` (to the camera unless said), shrunk to fit
// `footprint` across and standing on (or, when `centred`, centred on) its parent's origin.
qb::GameObject& model(qb::GameObject& owner, KitchenMesh kind, float footprint,
                      bool centred = false, glm::quat turn = facingCamera());
// A trigger of kPickupTrigger (or `size`) around `center`.
qb::BoxCollider& trigger(qb::GameObject& o, glm::vec3 center,
                         glm::vec3 size = glm::vec3(kPickupTrigger));

}  // namespace quibbo
