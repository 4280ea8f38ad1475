#pragma once
// SceneFade: softens the cut between scenes. When a load is announced ahead (the game waits a
// moment before most loads), a cover of `colour` rises over the last `outSeconds` of the wait;
// the moment a scene has loaded, the cover lies over the whole screen and clears over `seconds`
// of real time (a scene that starts paused still shows). No load is held back: an announced
// load that does not come within `outGrace` seconds of its moment lets the cover clear again.
// The renderer draws the cover over everything, and without a window it runs the same.

#include <glm/vec4.hpp>

#include "engine/core/engine_system.h"

namespace qb {

class SceneFade : public EngineSystem {
  public:
    glm::vec4 colour{0.f, 0.f, 0.f, 1.f};
    float seconds = 0.3f;      // the fade-in after a load
    float outSeconds = 0.25f;  // the fade-out before an announced load
    float outGrace = 0.5f;

    // The cover's opacity now: 1 just after a load, 0 once it has cleared.
    float alpha() const;

    // A scene load comes in `secondsAhead` seconds of real time.
    void loadComing(float secondsAhead);

    void sceneLoaded(Engine&, Scene&) override;
    void afterLateUpdate(Engine& engine) override;

  private:
    float elapsed_ = -1.f;   // real seconds since the last load; negative before the first
    bool coming_ = false;    // a load is announced
    float untilLoad_ = 0.f;  // real seconds to the announced load (negative once past)
    float outSpan_ = 0.f;
};

// Tells the engine's SceneFade, when it has one, that a load comes in `secondsAhead`.
void announceSceneLoad(Engine& engine, float secondsAhead);

}  // namespace qb
