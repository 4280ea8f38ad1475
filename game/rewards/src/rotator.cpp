#include "game/rewards/rotator.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"

namespace quibbo {

void Rotator::update() {
    qb::Transform& t = transform();
    // The axis is given in the object's own frame with the coordinates of its world forward,
    // which for a turn in the screen plane is its own forward.
    const glm::vec3 axis = glm::normalize(t.forward());
    const float degrees = rotationSpeed * engine().time().deltaTime;
    t.setLocalRotation(t.localRotation() * glm::angleAxis(glm::radians(degrees), axis));
}

}  // namespace quibbo
