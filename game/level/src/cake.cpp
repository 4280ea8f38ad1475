/*
 * Ends the level by showing the next-level panel, locking the hero's input through the HUD and
 * playing a sound, looked up by object name only when no source is assigned.
 */
#include "game/level/cake.h"

#include "engine/core/engine.h"
#include "game/level/game_manager.h"
#include "game/level/score_level_ui_manager.h"

namespace quibbo {

void Cake::ShowNextLevelPanel() {
    if (GameManager::Instance) GameManager::Instance->viewNextLevelPanel();
    if (ScoreLevelUIManager::instance) ScoreLevelUIManager::instance->pauseFlag = true;
    if (finishLevelAudio) {
        finishLevelAudio->play();
    } else if (qb::GameObject* fx = engine().find("FinishLevel-FX")) {
        if (auto* sound = fx->getComponent<qb::AudioSource>()) sound->play();
    }
}

}  // namespace quibbo
