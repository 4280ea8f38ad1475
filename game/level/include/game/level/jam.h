#pragma once
// Jam: a sticky patch that slows the hero (the object tagged "Player") while it is inside.
// The level hero rolls at 80 inside; the runner hero at 100, with the runner's track slowed to
// 0.1 and its speed kept in pathSpeed. Leaving sets the hero's speed to 600 (not back to what
// it was) and gives the track its speed back. A stopped run (track speed 0, the die effect)
// stays stopped: the jam neither starts the track on entry nor restarts it on leaving.

#include "engine/core/component.h"

namespace quibbo {

class Jam : public qb::Behaviour<Jam> {
  public:
    static constexpr float kLevelHeroInside = 80.f;
    static constexpr float kRunnerHeroInside = 100.f;
    static constexpr float kTrackInside = 0.1f;
    static constexpr float kHeroLeaving = 600.f;

    float pathSpeed = 0.f;  // the runner track's speed saved on entry

    void onTriggerEnter(qb::Collider& other) override;
    void onTriggerExit(qb::Collider& other) override;
};

}  // namespace quibbo
