#pragma once
// Plate: the end of a level's run. The first physics step the hero (tag "Player") stands in its
// trigger, unless the cake is still covered, it logs "trig for winanimation", gives the hero a
// trail, sets its scale to `flungScale`, stops the cake's animator and jumps the hero onto the
// object tagged "CakeMissedVolume" (height 0.2, one hop, 2 s). It acts once per scene.

#include <glm/vec3.hpp>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace quibbo {

class Plate : public qb::Behaviour<Plate> {
  public:
    qb::Ref<qb::GameObject> trailer;  // effect template that travels with the hero
    qb::Ref<qb::Animator> cakeAnimator;
    bool flag = true;                      // armed; cleared after its one use
    bool isCakeCovered = false;            // while set the plate ignores the hero
    glm::vec3 flungScale{5.f, 4.2f, 5.f};  // the hero's local scale for the flight

    void onTriggerStay(qb::Collider& other) override;
};

}  // namespace quibbo
