/*
 * Starts a group of animators together when the hero collides with this object, and offers a
 * separate speed-up for them.
 */
#include "game/level/toaster_button_manager.h"

#include "engine/core/game_object.h"

#include "engine/physics/collider.h"

namespace quibbo {

namespace {
constexpr float kThrowSpeed = 2.5f;
}

void ToasterButtonManager::runAnimationSynchronous() {
    for (auto& animator : animators)
        if (animator) animator->setBool("Jumb", true);
}

void ToasterButtonManager::inceaseAnimatorsSpeed() {
    // Assigns a fixed speed of 2.5, so repeated calls do not add up.
    for (auto& animator : animators)
        if (animator) animator->speed = kThrowSpeed;
}

void ToasterButtonManager::onCollisionEnter(qb::Collider& other) {
    if (other.compareTag("Player")) runAnimationSynchronous();
}

}  // namespace quibbo
