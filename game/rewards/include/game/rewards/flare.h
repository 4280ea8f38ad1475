#pragma once
// Flare: a light flare that drifts inside a circle of maxPositionRadiusVectorLength around its
// anchor, bounces back at the rim, turns slowly, and fades by alphaOverLifeTime (read at the
// game time plus a random shift, so flares fade out of step). Whenever it has faded to 0.01
// or less it jumps to a new random place.

#include <glm/vec2.hpp>

#include "engine/anim/curve.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace quibbo {

class Flare : public qb::Behaviour<Flare> {
  public:
    float maxPositionRadiusVectorLength = 500.f;
    float minMovementDuration = 3.f, maxMovementDuration = 6.f;  // seconds of one drift
    float minMovementSpeed = 50.f, maxMovementSpeed = 250.f;     // units per second
    float rotationSpeed = 30.f;                                  // degrees per second
    qb::AnimationCurve alphaOverLifeTime = qb::AnimationCurve::constant(1.f);

    // Run-time.
    qb::Ref<qb::Image> image;
    qb::Ref<qb::RectTransform> rect;
    float movementTimeLeft = 0.f;
    glm::vec2 movementDirection{0.f};
    float movementSpeed = 0.f;
    float shift = 0.f;

    void start() override;
    void update() override;

  private:
    void RandomizePosition();
};

}  // namespace quibbo
