#pragma once
// CameraFollwer: keeps the camera (its own object) over `target` in x and z, every physics
// step while isEnabled. In a level, an enemy's touch runs the die effect once per scene: the
// camera starts following, the HUD locks input, and over 20 frames the main camera's field
// of view narrows by 18 degrees while the offset slides 0.2 along x. In the endless runner
// (a GeneratedPath in the scene) the die effect stops the run instead: the track's speed goes
// to 0 and the runner hero finishes the quarter turn under way and rests. With reduced motion
// (read at start) the level's camera follows but neither zooms nor slides.

#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/runner_track/generated_path.h"

namespace quibbo {

class CameraFollwer : public qb::Behaviour<CameraFollwer> {
  public:
    bool isEnabled = false;
    qb::Ref<qb::GameObject> target;            // set by LevelManager to the hero
    float smoothSpeed = 0.95f;                 // share of the old position kept per step (0 snaps)
    glm::vec3 offset{0.f};                     // from the target; only x and z are used
    bool blockFlag = true;                     // the die effect may still run
    qb::Ref<GeneratedPath> endlessRunnerPath;  // the scene's first, before the first frame
    // Runner only: told each time the die effect stops the run (a scene builder sets it).
    std::function<void()> onRunStopped;
    bool reducedMotion = false;  // set from the player's switch at start

    void applyDieEffect();
    qb::Routine dieEffect();

    void start() override;
    void fixedUpdate() override;

  private:
    void follow();
};

}  // namespace quibbo
