#pragma once
// Kettle: keeps an inactive copy of its steam at the spout, which AnimatorRunManager switches
// on and off with its "Steam" puffs.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace quibbo {

class Kettle : public qb::Behaviour<Kettle> {
  public:
    qb::Ref<qb::GameObject> steamExit;       // where the steam comes out
    qb::Ref<qb::GameObject> Steam;           // template
    qb::Ref<qb::GameObject> GeneratedSteam;  // made at start, child of steamExit

    void GenereateSteam();
    void DestroySteam();
    void start() override;
};

}  // namespace quibbo
