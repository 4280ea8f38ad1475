/*
 * Flattens the hero's look along its vertical axis and widens it along the other two while the
 * parent Quibbo rolls. The scale is set in lateUpdate from the time spent in the current roll, and
 * returns to 1 when no roll is on or reduced motion is wanted.
 */
#include "game/level/hero_squash.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/progress/reduced_motion.h"

namespace quibbo {

void HeroSquash::start() {
    reducedMotion = reducedMotionWanted();
    if (qb::Transform* parent = transform().parent())
        hero_ = parent->gameObject().getComponent<Quibbo>();
}

// Rolls are quarter turns, so at the start of one an own axis points straight up.
int HeroSquash::axisNearestUp() const {
    // The inverse rotation expresses world up in the object's own axes; the largest absolute part
    // names the axis that is vertical, whichever way it points.
    const glm::vec3 up = glm::abs(glm::inverse(transform().rotation()) * glm::vec3(0, 1, 0));
    int axis = 0;
    if (up.y > up[axis]) axis = 1;
    if (up.z > up[axis]) axis = 2;
    return axis;
}

void HeroSquash::lateUpdate() {
    Quibbo* hero = hero_.get();
    if (!hero || !hero->rolling || reducedMotion) {
        rolledFor_ = 0.f;
        transform().setLocalScale(glm::vec3(1.f));
        return;
    }
    // Zero marks the first frame of a roll. The axis is picked once and kept, because the nearest
    // one changes as the body turns.
    if (rolledFor_ == 0.f) upAxis_ = axisNearestUp();
    rolledFor_ += engine().time().deltaTime;
    // speed counts as degrees per second over a 90 degree turn: at 180, after 0.25 s, progress is
    // 0.5 and the sine is 1, the strongest squash. At 0 and 1 the sine is 0, so the shape starts
    // and ends normal.
    const float progress = std::clamp(rolledFor_ * hero->speed / 90.f, 0.f, 1.f);
    const float amount = std::sin(progress * glm::pi<float>());
    glm::vec3 scale(1.f + swell * amount);
    scale[upAxis_] = 1.f - squash * amount;
    transform().setLocalScale(scale);
}

}  // namespace quibbo
