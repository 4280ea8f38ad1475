#pragma once
// Smoke: keeps smokeParticlesCount puffs (copies of smokePrototype, an interface image) rising
// endlessly from the template's spot, each rise with its own random shift, size, height and
// speed, coloured and sized over the rise. Each enabling rebuilds the puffs.

#include <vector>

#include "engine/anim/curve.h"
#include "engine/anim/gradient.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace quibbo {

class Smoke : public qb::Behaviour<Smoke> {
  public:
    int smokeParticlesCount = 5;
    qb::Ref<qb::GameObject> smokePrototype;  // kept inactive
    float minHeight = 0.f, maxHeight = 0.f;  // rise, in the parent's units
    float minSize = 0.f, maxSize = 0.f;      // full width and height
    float minSpeed = 0.f, maxSpeed = 0.f;    // rises per second
    float spawnShift = 0.f;                  // largest distance of a start from the spot
    qb::Gradient colorOverRatio;
    qb::AnimationCurve sizeOverRatio = qb::AnimationCurve::constant(1.f);
    std::vector<qb::Ref<qb::GameObject>> createdSmokeParticles;

    void onEnable() override;

  private:
    qb::Routine UpdateSmoke(qb::Ref<qb::GameObject> smoke);
};

}  // namespace quibbo
