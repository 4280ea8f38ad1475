/*
 * Turns on the object of the level being played and points the camera follower at the object
 * tagged Player, once on start. The two steps are independent: a missing level object is logged,
 * and the camera is still set up.
 */
#include "game/level/level_manager.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/level/camera_follwer.h"
#include "game/level/game_manager.h"
#include "game/level/level_numbers.h"

namespace quibbo {

void LevelManager::start() {
    activateLevel(levelInScene(GameManager::levelToPlay));
}

void LevelManager::activateLevel(int levelNum) {
    // Levels count from 1 and the list from 0, so level 10 needs a tenth entry; a short list or an
    // empty slot is logged.
    const int index = levelNum - 1;
    if (index < 0 || index >= static_cast<int>(_levels.size()) || !_levels[index]) {
        qb::log::error("LevelManager: this scene has no level object " + std::to_string(levelNum));
    } else {
        _levels[index]->setActive(true);
    }
    auto* follower = engine().findObjectOfType<CameraFollwer>();
    qb::GameObject* hero = engine().findWithTag("Player");
    if (!follower) {
        qb::log::error("==> no CameraFollwer in the scene");
    } else if (!hero) {
        qb::log::error("==> no object tagged Player in the scene");
    } else {
        follower->target = hero;
    }
}

}  // namespace quibbo
