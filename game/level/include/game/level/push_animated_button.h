#pragma once
// PushAnimatedButton: held down by any collider, the cake sinks and the spatulas freeze; let go,
// the cake rises and the spatulas run again.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/level/cake_vertical_mover.h"

namespace quibbo {

class PushAnimatedButton : public qb::Behaviour<PushAnimatedButton> {
  public:
    qb::Ref<CakeVerticalMover> cakeVerticalMover;
    qb::Ref<qb::GameObject> spatuls;  // carries an animator; may be absent

    void StopSpatula();  // disables the spatulas' animator
    void PlaySpatula();  // enables it again
    void onTriggerEnter(qb::Collider& other) override;
    void onTriggerExit(qb::Collider& other) override;

  private:
    void press(bool down);
};

}  // namespace quibbo
