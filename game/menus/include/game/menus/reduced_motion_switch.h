#pragma once
// ReducedMotionSwitch: the settings panel's "Reduced motion" switch. Its caption `state` reads
// "On" or "Off" as saved ("ReducedMotion"); a toggle flips and saves it at once.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace quibbo {

class ReducedMotionSwitch : public qb::Behaviour<ReducedMotionSwitch> {
  public:
    qb::Ref<qb::Text> state;

    void toggle();
    void start() override;

  private:
    void show();
};

}  // namespace quibbo
