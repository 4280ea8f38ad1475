#pragma once
// The small builders every scene uses: a child at a place, a kitchen mesh on an object, the
// table's wooden rim.

#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "game/art/kitchen_meshes.h"

namespace quibbo {

inline constexpr float kRimDepth = 0.3f;  // the rim mesh is this deep along its outside

qb::GameObject& child(qb::Transform& parent, std::string name, glm::vec3 position,
                      std::string tag = "Untagged");
qb::MeshRenderer& drawKitchenMesh(qb::GameObject& o, KitchenMesh kind,
                                  glm::vec4 tint = glm::vec4(1.f));
// A rim piece "Edge" under `table` at `at`: it runs along x with its outside towards +z, and
// the yaw (degrees) turns it to face a side; `length` in cells. Casts no shadow.
void tableRim(qb::Transform& table, glm::vec3 at, float yawDegrees, float length = 1.f);

}  // namespace quibbo
