#pragma once
// The 3D pieces the menu scenes stand on: a checked tablecloth, the hero's model and single
// kitchen meshes. Positions are local to `parent`; the table top is at y = 0.

#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "game/art/kitchen_meshes.h"

namespace quibbo::menu_props {

// A cloth of (2 halfX + 1) × (2 halfZ + 1) one-unit tiles centred on the origin, checked in
// two colours, with a wooden rim around it.
qb::GameObject& checkedCloth(qb::Transform& parent, std::string name, int halfX, int halfZ,
                             glm::vec4 colourA, glm::vec4 colourB);

// The hero standing on the table at `cell` (its centre half a unit up). Its body and eyes sit
// on the child "Body", turned by `faceYaw` degrees so that the face (−z) can look at the
// camera; the hero's own object is left for rolls.
qb::GameObject& hero(qb::Transform& parent, std::string name, glm::vec3 cell, float faceYaw);

qb::GameObject& prop(qb::Transform& parent, std::string name, KitchenMesh mesh, glm::vec3 position,
                     float yawDegrees = 0.f, float scale = 1.f);

// A camera tagged "MainCamera" at `position` looking at `target`, with a candy sky.
qb::Camera& camera(qb::Scene& scene, glm::vec3 position, glm::vec3 target, float fieldOfView);

}  // namespace quibbo::menu_props
