#pragma once
// RewardWindow: the bonus games' prize window. ShowReward flies a prize from where it stands
// to rewardTargetPosition (its position, rotation and local scale) over moveDuration, plays the
// prize's "Get reward" animation, shows the flares and fades in the shine layer. Hide (bound to
// a control of the scene) cuts any show short, puts the prize back where it was and runs the
// caller's onComplete.
//
// ShowReward while a show is flying or shining refuses the prize and returns false: the
// caller's onComplete is then never run.

#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/layer_group.h"
#include "engine/ui/ui_event.h"

namespace quibbo {

class RewardWindow : public qb::Behaviour<RewardWindow> {
  public:
    qb::UiEvent<> onShown;            // a prize starts to show
    qb::UiEvent<> onRewardAnimation;  // the prize has arrived at the target
    qb::Ref<qb::GameObject> rewardTargetPosition;
    float moveDuration = 0.5f;        // seconds of the flight
    float animationDuration = 0.25f;  // seconds given to "Get reward" before the shine
    qb::Ref<qb::LayerGroup> group;    // the window's own layer
    qb::Ref<qb::LayerGroup> shineGroup;
    float shineGroupAppearDuration = 0.5f;
    qb::Ref<qb::GameObject> flares;  // shown once the prize has arrived

    // Run-time.
    qb::Ref<qb::GameObject> rewardObject;
    glm::vec3 initialRewardPosition{0.f};
    glm::quat initialRewardRotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 initialRewardScale{1.f};
    qb::Ref<qb::GameObject> initialRewardObjectParent;
    std::function<void()> onComplete;

    bool ShowReward(qb::GameObject& prize, std::function<void()> complete);
    void Hide();
    bool showing() const { return isRunning(showRoutine_); }

  private:
    qb::Routine OnShow();
    qb::Routine ChangeVisibility(qb::Ref<qb::LayerGroup> layer, float duration, bool state);

    qb::RoutineHandle showRoutine_;
};

}  // namespace quibbo
