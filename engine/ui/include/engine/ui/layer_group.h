#pragma once
// LayerGroup: a layer of the interface, acting on its own object and everything below it.
//   alpha           multiplies the alpha of every graphic in the layer (nested groups multiply)
//   blocksRaycasts  false: nothing in the layer is a touch target; touches pass through it
//   interactable    false: no button or slider in the layer reacts (they still take touches)
// A disabled LayerGroup component has no effect.

#include "engine/core/component.h"

namespace qb {

class LayerGroup : public Behaviour<LayerGroup> {
  public:
    float alpha = 1.f;
    bool blocksRaycasts = true;
    bool interactable = true;
};

}  // namespace qb
