#pragma once
// LevelManager: shows the level object of GameManager::levelToPlay (levels are kept inactive
// in the scene, ten to a scene) and points the camera follower at the hero inside it.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace quibbo {

class LevelManager : public qb::Behaviour<LevelManager> {
  public:
    // The scene's level objects in level order: entry k - 1 is level k of the scene.
    std::vector<qb::Ref<qb::GameObject>> _levels;

    // Activates level `levelNum` (1-based within the scene), then sets the CameraFollwer's
    // target to the object tagged "Player"; a failure there is logged as "==> <reason>".
    void activateLevel(int levelNum);

    void start() override;
};

}  // namespace quibbo
