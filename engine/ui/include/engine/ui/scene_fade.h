#pragma once
// SceneFade: softens the cut between scenes. The moment a scene has loaded, a cover of
// `colour` lies over the whole screen and clears over `seconds` of real time (a scene that
// starts paused still shows). The load itself is not held back; the renderer draws the cover
// over everything, and without a window it runs the same.

#include <glm/vec4.hpp>

#include "engine/core/engine_system.h"

namespace qb {

class SceneFade : public EngineSystem {
  public:
    glm::vec4 colour{0.f, 0.f, 0.f, 1.f};
    float seconds = 0.3f;

    // The cover's opacity now: 1 just after a load, 0 once it has cleared.
    float alpha() const;

    void sceneLoaded(Engine&, Scene&) override;
    void afterLateUpdate(Engine& engine) override;

  private:
    float elapsed_ = -1.f;  // real seconds since the last load; negative before the first
};

}  // namespace qb
