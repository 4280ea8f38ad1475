#pragma once
// ClickButtonRunAnimation: a press of any collider runs its own "RunAnimation" and then, by
// `operationId`, toggles the boolean `parameterName` of `animator` (1), freezes that animator
// where it is (2) or does nothing more (any other value).

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace quibbo {

class ClickButtonRunAnimation : public qb::Behaviour<ClickButtonRunAnimation> {
  public:
    qb::Ref<qb::Animator> animator;
    std::string parameterName;
    int operationId = 0;

    void onTriggerEnter(qb::Collider& other) override;
};

}  // namespace quibbo
