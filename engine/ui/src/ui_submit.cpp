// The keys that press buttons: Return presses the selection or the default button of the panel
// on top; Escape presses the way back of the panel on top, else does what the scene's
// BackAction says.

#include "buttons_on_offer.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/back_action.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"

namespace qb {

namespace {
// The last one on offer is the one on top.
Button* topOnOffer(const std::vector<OfferedButton>& offer, bool Button::*flag) {
    Button* top = nullptr;
    for (const OfferedButton& offered : offer)
        if (offered.button->*flag) top = offered.button;
    return top;
}
}  // namespace

bool UiSystem::submit() {
    // The selection, unless a panel has come over it since.
    if (GameObject* selected = selected_.get()) {
        Button* button = selected->getComponent<Button>();
        if (button && isOnOffer(*engine_, screenSize_, *button)) {
            button->onClick.invoke();
            return true;
        }
    }
    Button* top = topOnOffer(buttonsOnOffer(*engine_, screenSize_), &Button::isDefault);
    if (!top) return false;
    top->onClick.invoke();
    return true;
}

bool UiSystem::back() {
    if (Button* top = topOnOffer(buttonsOnOffer(*engine_, screenSize_), &Button::isCancel)) {
        top->onClick.invoke();
        return true;
    }
    BackAction* action = engine_->findObjectOfType<BackAction>();
    if (!action || !action->isActiveAndEnabled()) return false;
    action->onBack.invoke();
    return true;
}

}  // namespace qb
