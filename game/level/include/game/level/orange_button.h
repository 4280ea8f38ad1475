#pragma once
// OrangeButton: the oven's button. At start a copy of `fireObj` burns on every burner; the
// first press of any collider puts them all out, later presses only press the button.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace quibbo {

class OrangeButton : public qb::Behaviour<OrangeButton> {
  public:
    qb::Ref<qb::GameObject> fireObj;                // flame template
    std::vector<qb::Ref<qb::GameObject>> oveneyes;  // the burners
    std::vector<qb::Ref<qb::GameObject>> fires;     // made at start, one per burner

    void start() override;
    void onTriggerEnter(qb::Collider& other) override;
};

}  // namespace quibbo
