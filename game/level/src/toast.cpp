/*
 * Throws the hero upwards after a delay once it enters the trigger: the toaster's animators are
 * sped up and started, then the hero's body is released and pushed.
 */
#include "game/level/toast.h"

#include "engine/core/game_object.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/level/hero_fall.h"

namespace quibbo {

namespace {
constexpr double kThrowDelay = 2.0;  // seconds
constexpr glm::vec3 kThrowForce{0.f, 100.f, 0.f};
}  // namespace

void Toast::onTriggerEnter(qb::Collider& other) {
    if (other.compareTag("Player")) startRoutine(throwHero(&other.gameObject()));
}

qb::Routine Toast::throwHero(qb::Ref<qb::GameObject> hero) {
    if (!flag) co_return;
    // Held false until the throw is over, so contacts during the delay start no second one.
    flag = false;
    co_await qb::waitSeconds(kThrowDelay);
    if (toasterButton) {
        // Each callback captures its own reference and checks it, as the toaster may be gone when
        // it runs.
        qb::Ref<ToasterButtonManager> toaster = toasterButton;
        toaster->invoke("inceaseAnimatorsSpeed", 0.0, [toaster] {
            if (toaster) toaster->inceaseAnimatorsSpeed();
        });
        toaster->invoke("runAnimationSynchronous", 0.0, [toaster] {
            if (toaster) toaster->runAnimationSynchronous();
        });
    }
    if (hero) {
        // A resting hero's body is kinematic; it must be free for the force to move it.
        auto* fall = hero->getComponent<HeroFall>();
        // A false result from letGo skips the push; a hero without HeroFall is pushed directly.
        if (!fall || fall->letGo())
            if (auto* body = hero->getComponent<qb::Rigidbody>()) body->addForce(kThrowForce);
    }
    flag = true;
}

}  // namespace quibbo
