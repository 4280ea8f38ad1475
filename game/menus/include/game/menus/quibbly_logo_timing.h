#pragma once
// QuibblyLogoTiming: makes the title logo's five letters wobble one after another, before the
// first frame: the letters start at TimeDelay + 0, 0.3, 0.2, 0.4 and 0.1 s in reading order.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace quibbo {

class QuibboShaderController;

class QuibblyLogoTiming : public qb::Behaviour<QuibblyLogoTiming> {
  public:
    qb::Ref<QuibboShaderController> Letter1;
    qb::Ref<QuibboShaderController> Letter2;
    qb::Ref<QuibboShaderController> Letter3;
    qb::Ref<QuibboShaderController> Letter4;
    qb::Ref<QuibboShaderController> Letter5;
    float TimeDelay = 0.5f;

    void Move(float timeDelay0);

    void start() override { Move(TimeDelay); }
};

}  // namespace quibbo
