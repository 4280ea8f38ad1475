#pragma once
// YourScriptName: closes the not-enough-coins message of the lose screen and brings the lose
// panel back. Either panel may be unset.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace quibbo {

class YourScriptName : public qb::Behaviour<YourScriptName> {
  public:
    qb::Ref<qb::GameObject> notEnoughCoins;
    qb::Ref<qb::GameObject> youLosePanel;

    void ExitAds();
};

}  // namespace quibbo
