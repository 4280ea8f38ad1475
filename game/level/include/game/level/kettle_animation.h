#pragma once
// KettleAnimation: the lid's cycle. Open for `openTime` seconds (smoke playing, the steam's box
// collider enabled, "is_close" false), then closed for `closeTime` (collider off, smoke stopped,
// "is_close" true), from start until the scene ends.

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/level/timed_phase.h"

namespace quibbo {

class KettleAnimation : public qb::Behaviour<KettleAnimation> {
  public:
    qb::Ref<qb::Animator> anim;  // own animator, taken at start
    qb::Ref<qb::ParticleSystem> smoke;
    float openTime = 2.f;                  // seconds
    float closeTime = 2.f;                 // seconds
    qb::Ref<qb::GameObject> steamColider;  // carries the steam's box collider

    void Open();
    void Close();
    void start() override;
    // Open or shut, and the seconds until the lid changes.
    TimedPhase phase() const;

  private:
    bool open_ = false;
    double changesAt_ = 0.0;  // game time
};

}  // namespace quibbo
