/*
 * Moves its object between two heights while direction is 1 or -1, and stretches or squeezes the
 * object tagged "Stand" along with it.
 */
#include "game/level/cake_vertical_mover.h"

#include "engine/core/engine.h"

namespace quibbo {

namespace {
constexpr float kStandRise = 3.0f;  // the stand stretches a little slower than it squeezes
constexpr float kStandSink = 3.2f;
}  // namespace

void CakeVerticalMover::awake() {
    _Stand = engine().findWithTag("Stand");
}

void CakeVerticalMover::update() {
    if (direction != 1 && direction != -1) return;
    const float dt = engine().time().deltaTime;
    glm::vec3 p = transform().localPosition();
    // The bound is tested before the step, so the last step can end slightly past it.
    if (direction == -1 ? !(p.y > _MinY) : !(p.y < _MaxY)) return;
    p.y += direction * dt * _Speed;
    transform().setLocalPosition(p);
    if (!_Stand) return;
    glm::vec3 scale = _Stand->transform().localScale();
    const float factor = direction == -1 ? -kStandSink : kStandRise;
    // With dt 0.1, _Speed 1 and a scale range of 0.5, sinking takes 0.16 off and rising adds 0.15.
    scale.y += factor * dt * _Speed * (_MaxStandScale - _MinStandScale);
    _Stand->transform().setLocalScale(scale);
}

}  // namespace quibbo
