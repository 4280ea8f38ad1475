#pragma once
// Close: a button action that hides the "no internet connection" panel.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace quibbo {

class Close : public qb::Behaviour<Close> {
  public:
    qb::Ref<qb::GameObject> noInternetPanel;  // may be absent

    void CloseNoInternetPanel();
};

}  // namespace quibbo
