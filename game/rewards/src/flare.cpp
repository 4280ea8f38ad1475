/*
 * Drifts an image about inside a circle while turning it and fading it along a curve. Each frame
 * moves it along a random heading, which is redrawn with a new speed when its time runs out, then
 * samples the curve for the alpha. When the image is all but invisible it jumps to a new random
 * spot, so the jump is not seen.
 */
#include "game/rewards/flare.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"

namespace quibbo {

void Flare::start() {
    // Offsets the time at which the alpha curve is sampled, so flares sharing a curve need not
    // pulse in step.
    shift = static_cast<float>(engine().random().rangeInclusive(0, 999));
    image = getComponent<qb::Image>();
    rect = getComponent<qb::RectTransform>();
    RandomizePosition();
}

void Flare::RandomizePosition() {
    qb::Random& random = engine().random();
    const glm::vec2 point = random.insideUnitCircle();
    if (rect) rect->setAnchoredPosition(point * random.range(0.f, maxPositionRadiusVectorLength));
}

void Flare::update() {
    if (!rect) return;
    qb::Random& random = engine().random();
    const float dt = engine().time().deltaTime;
    if (movementTimeLeft <= 0.f) {
        const glm::vec2 point = random.insideUnitCircle();
        movementDirection = glm::length(point) > 0.f ? glm::normalize(point) : glm::vec2(1.f, 0.f);
        movementTimeLeft = random.range(minMovementDuration, maxMovementDuration);
        movementSpeed = random.range(minMovementSpeed, maxMovementSpeed);
    }
    glm::vec2 position = rect->anchoredPosition() + movementDirection * movementSpeed * dt;
    // At the rim the flare is put back on the circle and turned round, but only while it heads
    // outwards; without that test a flare still on the rim could be reversed again on its way in.
    if (glm::length(position) >= maxPositionRadiusVectorLength &&
        glm::dot(movementDirection, position) > 0.f) {
        position = glm::normalize(position) * maxPositionRadiusVectorLength;
        movementDirection = -movementDirection;
    }
    rect->setAnchoredPosition(position);

    const float a = alphaOverLifeTime.evaluate(static_cast<float>(engine().time().time) + shift);
    if (image) image->colour.a = a;
    if (a <= 0.01f) RandomizePosition();
    movementTimeLeft -= dt;

    qb::Transform& t = transform();
    t.setLocalRotation(t.localRotation() *
                       glm::angleAxis(glm::radians(rotationSpeed * dt), glm::vec3(0.f, 0.f, 1.f)));
}

}  // namespace quibbo
