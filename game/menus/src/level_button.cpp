#include "game/menus/level_button.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "game/menus/choose_level_handler.h"

namespace quibbo {

void LevelButton::awake() {
    if (qb::GameObject* manager = engine().find(kHandlerObjectName))
        levelHandler = manager->getComponent<ChooseLevelHandler>();
    if (LevelNumTxt) LevelNumTxt->text = std::to_string(_LevelNumber);
    showLock(!_IsOpened);
    if (_IsOpened) attachClick();
}

void LevelButton::updateButtonData() {
    if (_IsOpened) attachClick();
    showLock(!_IsOpened);
    const int shown = std::clamp(_CollectedStars, 0, static_cast<int>(_StarsImg.size()));
    for (int i = 0; i < shown; ++i)
        if (_StarsImg[i]) _StarsImg[i]->setActive(true);
}

// The lock hides the number: two digits would show beside the lock's picture.
void LevelButton::showLock(bool locked) {
    if (LockImg) LockImg->setActive(locked);
    if (LevelNumTxt) LevelNumTxt->gameObject().setActive(!locked);
}

// Once only: a second listener would start a second load of the same level.
void LevelButton::attachClick() {
    if (clickListener_ != 0) return;
    auto* button = getComponent<qb::Button>();
    if (!button) return;
    const qb::Ref<LevelButton> self = this;
    clickListener_ = button->onClick.addListener([self] {
        if (self) self->openLevel();
    });
}

void LevelButton::openLevel() {
    if (levelHandler) levelHandler->loadLevel(_LevelNumber);
}

}  // namespace quibbo
