#pragma once
// ToasterButtonManager: the toaster's moving parts. runAnimationSynchronous sets "Jumb" on
// every animator in order; inceaseAnimatorsSpeed plays them at 2.5 from then on. The hero
// bumping into the toaster (a solid collision) makes them jump at once.

#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace quibbo {

class ToasterButtonManager : public qb::Behaviour<ToasterButtonManager> {
  public:
    std::vector<qb::Ref<qb::Animator>> animators;

    void runAnimationSynchronous();
    void inceaseAnimatorsSpeed();
    void onCollisionEnter(qb::Collider& other) override;
};

}  // namespace quibbo
