#pragma once
// DisplayCoins: shows the wallet's balance in a text, every frame while the wallet exists.
// Without a wallet it shows the stored balance (coin_balance.h) once, before the first frame.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace quibbo {

class DisplayCoins : public qb::Behaviour<DisplayCoins> {
  public:
    qb::Ref<qb::Text> totalCoinsText;  // set by the scene

    void start() override;
    void update() override;
};

}  // namespace quibbo
