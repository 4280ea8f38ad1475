#pragma once
// Shared tools of the kitchen mesh recipes: placing parts, rounded discs, and soft pillow shapes
// with a free outline (stars, puddles).

#include <functional>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace quibbo::art {

// Moves a part into place: scaled, then turned about z, x and y (degrees), then moved.
// Scales are positive, so the winding survives.
glm::mat4 place(const glm::vec3& at, const glm::vec3& degrees = glm::vec3(0.f),
                const glm::vec3& scale = glm::vec3(1.f));

// An upright disc standing on y = 0 with rounded rims: cake layers, lids, knobs, bases.
qb::Mesh roundedDisc(float radius, float height, float rounding, const glm::vec4& colour,
                     int sides = 32);

// A closed pillow in the xy plane: seen from −z its outline is radiusAt(angle) (angle in
// radians from +y towards +x); it bulges frontDepth towards −z and backDepth towards +z,
// thickest where it is furthest from its outline. `fullness` below 1 flattens its faces and
// rounds its rim (1: an ellipse in every cut).
qb::Mesh inflatedOutline(const std::function<float(float)>& radiusAt, float frontDepth,
                         float backDepth, int angleSteps, int depthSteps, const glm::vec4& colour,
                         float fullness = 1.f);

}  // namespace quibbo::art
