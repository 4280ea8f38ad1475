#include "game/level/mixers_animation_manager.h"

#include "engine/core/game_object.h"

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"

namespace quibbo {

void MixersAnimationManager::start() {
    animator = getComponent<qb::Animator>();
    spinning_ = true;
    if (animator) animator->setBool("rotate", true);
    timer = waitTime;
}

void MixersAnimationManager::update() {
    // A stopped game holds it, changes and all, so a pause leaves its rhythm as it was.
    if (runningType != 1 || engine().time().deltaTime <= 0.f) return;
    if (timer > 0.f) {
        timer -= engine().time().deltaTime;
        return;
    }
    spinning_ = !spinning_;
    if (animator) animator->setBool("rotate", spinning_);
    if (auto* box = gameObject().getComponentInChildren<qb::BoxCollider>(true))
        box->isTrigger = spinning_;
    timer = waitTime;
}

}  // namespace quibbo
