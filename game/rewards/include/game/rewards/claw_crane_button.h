#pragma once
// ClawCraneButton: a press button. When a pointer goes down on it, it sets "Pressed" on its
// animator, raises onClick, and sets "Normal" one frame later; a press while it returns is
// ignored.

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_listener.h"
#include "engine/ui/ui_event.h"

namespace quibbo {

class ClawCraneButton : public qb::Behaviour<ClawCraneButton>, public qb::PointerListener {
  public:
    qb::Ref<qb::Animator> animator;  // triggers "Pressed" and "Normal"
    qb::UiEvent<> onClick;

    void onPointerDown(const qb::PointerEvent& event) override;

  private:
    qb::Routine Back();
    qb::RoutineHandle back_;
};

}  // namespace quibbo
