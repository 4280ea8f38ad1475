#pragma once
// ParkedPanel: a start-menu panel that waits beside the screen until it slides in. On a
// screen wider than a phone's, its resting place beside the menu is within view, so while it
// rests there exactly, its layer is hidden and takes no touch; as soon as it moves, it shows.

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/layer_group.h"

namespace quibbo {

class ParkedPanel : public qb::Behaviour<ParkedPanel> {
  public:
    glm::vec2 parkedAt{0.f, 0.f};   // its anchored position while waiting
    qb::Ref<qb::LayerGroup> layer;  // on the panel's object; set by the scene

    void start() override { follow(); }
    void lateUpdate() override { follow(); }

  private:
    void follow();
};

}  // namespace quibbo
