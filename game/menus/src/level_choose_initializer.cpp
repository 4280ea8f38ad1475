/*
 * Hands each level button below this object its stored stars and open state, counting idx up in
 * the order the buttons are returned.
 */
#include "game/menus/level_choose_initializer.h"

#include "engine/core/game_object.h"
#include "engine/prefs/prefs_system.h"
#include "game/menus/level_button.h"
#include "game/progress/saved_state.h"
#include "game/progress/stored_numbers.h"

namespace quibbo {

void LevelChooseInitializer::start() {
    qb::Prefs& store = qb::prefs();
    lastPlayedLevel = readCurrentLevel(store, 0);
    for (LevelButton* button : gameObject().getComponentsInChildren<LevelButton>()) {
        button->_CollectedStars = readLevelStars(store, idx);
        button->_IsOpened = checkIfLevelOpen(idx);
        // Must follow both assignments, since it reads them to set the lock, click and stars.
        button->updateButtonData();
        ++idx;
    }
}

}  // namespace quibbo
