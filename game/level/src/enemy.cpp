/*
 * Ends the level when something enters this object's trigger. An object named "floor" reacts to
 * any collider and works out the reason from where it came down; other objects react only to the
 * Player tag and give their own cause. The routine delayDieEffect waits, asks the GameManager for
 * the lose panel and then pauses the HUD. Hazards start it only where no Damage-FX object is
 * found.
 */
#include "game/level/enemy.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/level/camera_follwer.h"
#include "game/level/game_manager.h"
#include "game/level/score_level_ui_manager.h"

namespace quibbo {

namespace {
void playSoundOf(qb::GameObject& object) {
    if (auto* sound = object.getComponent<qb::AudioSource>()) sound->play();
}
}  // namespace

void Enemy::onTriggerEnter(qb::Collider& other) {
    if (gameObject().name() == "floor") {
        // Whatever falls onto the floor ends the level, with no wait.
        delay = 0.f;
        if (qb::GameObject* deathSound = engine().find("DeathSound")) {
            playSoundOf(*deathSound);
        } else {
            qb::log::warning("Missing: DeathSound Object!");
        }
        const glm::vec3 at = other.transform().position();
        // Cells are whole numbers, with world z as the second part: a body at x 2.6, z -1.4
        // belongs to cell (3, -1). If that cell is in holes the reason is the hole, otherwise the
        // table's edge.
        const glm::ivec2 cell(std::lround(at.x), std::lround(at.z));
        const bool throughAHole = std::find(holes.begin(), holes.end(), cell) != holes.end();
        startRoutine(delayDieEffect(throughAHole ? DeathCause::Hole : DeathCause::FellOff));
        return;
    }
    if (!other.compareTag("Player")) return;
    // The camera effect starts at once, ahead of any wait in delayDieEffect.
    if (qb::Camera* camera = qb::Camera::main())
        if (auto* follower = camera->getComponent<CameraFollwer>()) follower->applyDieEffect();
    // In a level the hero's own "Mixer" handling runs the lose path; only a scene without
    // the hit sound relies on this one.
    if (qb::GameObject* damage = engine().find("Damage-FX")) {
        playSoundOf(*damage);
    } else {
        startRoutine(delayDieEffect(cause));
    }
}

// The cause is passed by value, so the routine keeps its own copy across the wait.
qb::Routine Enemy::delayDieEffect(DeathCause why) {
    co_await qb::waitSeconds(delay);
    qb::GameObject* managerObject = engine().findWithTag("GameManager");
    if (managerObject) {
        if (auto* manager = managerObject->getComponent<GameManager>())
            manager->viewYouLosePanel(why);
        qb::log::info("1");
    } else {
        qb::log::error("Error: GameManager object with Tag 'GameManager' not found!");
    }
    // Runs whether or not a manager was found, so the HUD is paused in both cases.
    if (qb::GameObject* canvas = engine().find("Levels_Canvas")) {
        if (auto* hud = canvas->getComponent<ScoreLevelUIManager>()) hud->pauseFlag = true;
    } else {
        qb::log::error("Error: Levels_Canvas object not found!");
    }
}

}  // namespace quibbo
