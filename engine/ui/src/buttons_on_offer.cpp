#include "buttons_on_offer.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "ui_walk.h"

namespace qb {

std::vector<OfferedButton> buttonsOnOffer(const Engine& engine, glm::vec2 screenSize) {
    std::vector<OfferedButton> found;
    for (Canvas* canvas : detail::rootCanvases(engine)) {
        detail::walkCanvas(*canvas, [&](const detail::UiNode& node) {
            Button* button = node.object->getComponent<Button>();
            if (!button || !button->isActiveAndEnabled() || !button->isInteractable() ||
                node.alpha <= 0.f || !node.blocksRaycasts)
                return;
            const glm::vec2 centre = detail::quadOf(node).center();
            if (centre.x >= 0.f && centre.y >= 0.f && centre.x <= screenSize.x &&
                centre.y <= screenSize.y)
                found.push_back({button, centre});
        });
    }
    // Reached by a tap: asked once the walk is over, as it walks the canvases itself.
    std::erase_if(found, [&](const OfferedButton& offered) {
        Graphic* target = detail::topTouchTarget(engine, offered.centre);
        return !target ||
               detail::pointerReceiverOf(&target->gameObject()) != &offered.button->gameObject();
    });
    return found;
}

}  // namespace qb
