// The confirm key: press the selection, or the default button of the panel on top.

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "ui_walk.h"

namespace qb {

namespace {
bool usable(const Button* button) {
    return button && button->isActiveAndEnabled() && button->isInteractable();
}
}  // namespace

bool UiSystem::submit() {
    if (GameObject* selected = selected_.get()) {
        if (Button* button = selected->getComponent<Button>(); usable(button)) {
            button->onClick.invoke();
            return true;
        }
    }
    // The last one met in draw order is the one on top.
    Button* top = nullptr;
    for (Canvas* canvas : detail::rootCanvases(*engine_)) {
        detail::walkCanvas(*canvas, [&](const detail::UiNode& node) {
            Button* button = node.object->getComponent<Button>();
            if (!button || !button->isDefault || node.alpha <= 0.f || !node.blocksRaycasts ||
                !usable(button))
                return;
            // A panel slid off the screen keeps its buttons; they are not on offer.
            const glm::vec2 centre = detail::quadOf(node).center();
            if (centre.x >= 0.f && centre.y >= 0.f && centre.x <= screenSize_.x &&
                centre.y <= screenSize_.y)
                top = button;
        });
    }
    if (!top) return false;
    top->onClick.invoke();
    return true;
}

}  // namespace qb
