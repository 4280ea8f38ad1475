#pragma once
// WaterSkin: when anything enters the water, a splash appears where a ray straight up from the
// water meets a collider; nothing above, no splash.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace quibbo {

class WaterSkin : public qb::Behaviour<WaterSkin> {
  public:
    qb::Ref<qb::GameObject> dropInWaterEffect;  // splash template

    void onTriggerEnter(qb::Collider& other) override;
};

}  // namespace quibbo
