#pragma once
// CoinsAnimation: CoinsTweening (bound in the scene) turns the coin border to RoatationAngle
// degrees about the screen axis over one second, and hides the coin pictures 1.2 s after the
// call.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace quibbo {

class CoinsAnimation : public qb::Behaviour<CoinsAnimation> {
  public:
    std::vector<qb::Ref<qb::Image>> coins;
    qb::Ref<qb::GameObject> coinBorder;
    float RoatationAngle = 0.f;  // degrees

    void CoinsTweening();
};

}  // namespace quibbo
