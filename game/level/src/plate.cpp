/*
 * Flings the hero off a plate whose cake is uncovered: rescales it, stops the cake's animator and
 * tweens the hero towards the object tagged CakeMissedVolume.
 */
#include "game/level/plate.h"

#include "engine/core/game_object.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/level/hero_fall.h"

namespace quibbo {

namespace {
constexpr float kJumpHeight = 0.2f;
constexpr float kJumpSeconds = 2.f;
}  // namespace

void Plate::onTriggerStay(qb::Collider& other) {
    // Testing on stay rather than enter lets the fling begin when flag or isCakeCovered changes
    // while the hero is already inside.
    if (!flag || isCakeCovered || !other.compareTag("Player")) return;
    qb::log::info("trig for winanimation");
    qb::GameObject& hero = other.gameObject();
    if (trailer) engine().instantiate(*trailer, hero.transform());
    hero.transform().setLocalScale(flungScale);
    if (cakeAnimator) cakeAnimator->setEnabled(false);
    // The tween carries the hero, so its body must not fall or fly meanwhile.
    if (auto* fall = hero.getComponent<HeroFall>()) fall->setEnabled(false);
    if (auto* body = hero.getComponent<qb::Rigidbody>()) body->isKinematic = true;
    if (qb::GameObject* target = engine().findWithTag("CakeMissedVolume"))
        qb::tween::jump(hero.transform(), target->transform().position(), kJumpHeight, 1,
                        kJumpSeconds, false);
    // The stay callback repeats while contact lasts, so without this each call would start another
    // tween.
    flag = false;
}

}  // namespace quibbo
