#pragma once
// TweenSystem: runs the tweens of tween.h once a frame, after routines and delayed calls and
// before lateUpdate. Add it to the engine (any time after the engine is made):
//
//     engine.addSystem(std::make_unique<qb::TweenSystem>());

#include <memory>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/tween/tween.h"

namespace qb {

namespace detail {
class TweenTrack;
}

class TweenSystem : public EngineSystem {
  public:
    // Internal: the functions of tween.h start their tweens here.
    Tween start(Engine& engine, std::unique_ptr<detail::TweenTrack> track, float seconds);
    void killTweensOf(const GameObject& object, bool complete);

    // Tweens waiting in their delay or playing.
    int activeCount() const;

    void afterRoutines(Engine& engine) override;

  private:
    std::vector<std::shared_ptr<detail::TweenState>> tweens_;
};

}  // namespace qb
