#pragma once
// LinearMoveManager: a patrolling obstacle. Every frame it moves along its parent's depth
// axis (local z) by frame time x _Speed, towards _MaxZ with direction 1 and towards _MinZ with
// -1, and turns about its own vertical axis by 180 degrees (reversing direction) when it
// reaches a bound or when a 0.1-unit ray along its facing direction hits any collider. A frame
// of a stopped game (time scale 0) does nothing, not even a turn.

#include "engine/core/component.h"
#include "game/level/timed_phase.h"

namespace quibbo {

class LinearMoveManager : public qb::Behaviour<LinearMoveManager> {
  public:
    static constexpr float kLookAhead = 0.1f;

    float _Speed = 0.f;  // units per second
    float _MaxZ = 0.f;   // bounds of the local depth coordinate; the runner sets +-0.3 x its
    float _MinZ = 0.f;   // layer's depth scale
    int direction = -1;  // 1 towards _MaxZ, -1 towards _MinZ

    void update() override;
    // Its direction, and its depth in seconds of its walk.
    TimedPhase phase() const;

  private:
    bool wayAheadFree() const;
};

}  // namespace quibbo
