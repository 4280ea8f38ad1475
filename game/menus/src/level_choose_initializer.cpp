#include "game/menus/level_choose_initializer.h"

#include "engine/core/game_object.h"
#include "engine/prefs/prefs_system.h"
#include "game/menus/level_button.h"
#include "game/progress/saved_state.h"

namespace quibbo {

void LevelChooseInitializer::start() {
    qb::Prefs& store = qb::prefs();
    lastPlayedLevel = store.getInt(keys::kCurrentLevelNumber);
    for (LevelButton* button : gameObject().getComponentsInChildren<LevelButton>()) {
        button->_CollectedStars = store.getInt(keys::levelCollectedStars(idx));
        button->_IsOpened = checkIfLevelOpen(idx);
        button->updateButtonData();
        ++idx;
    }
}

}  // namespace quibbo
