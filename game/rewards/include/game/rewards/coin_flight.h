#pragma once
// CoinFlight: a claim's flourish. When it starts, the pictures under its object fly one after
// another to `target` (the coin counter), shrinking as they go, and hide as they land.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace quibbo {

class CoinFlight : public qb::Behaviour<CoinFlight> {
  public:
    qb::Ref<qb::GameObject> target;
    float flightSeconds = 0.7f;
    float spacingSeconds = 0.09f;  // between one coin's take-off and the next

    void start() override;
};

}  // namespace quibbo
