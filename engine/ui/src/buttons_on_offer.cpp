/*
 * Narrows the scene's buttons down to those a tap could press at this moment. buttonsOnOffer walks
 * the root canvases, keeps buttons by state, fade and position, and then drops the covered ones;
 * isOnOffer gathers the same facts for one button by climbing its parents. Both finish with
 * reachedByATap, so the two agree on what counts as covered.
 */
#include "buttons_on_offer.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layer_group.h"
#include "engine/ui/rect_transform.h"
#include "ui_walk.h"

namespace qb {

namespace {
bool onScreen(glm::vec2 point, glm::vec2 screenSize) {
    // The edges count as on the screen: a centre at x = 540 passes on a screen 540 wide.
    return point.x >= 0.f && point.y >= 0.f && point.x <= screenSize.x && point.y <= screenSize.y;
}

// A tap at its centre would press it: nothing drawn above it takes the touch.
bool reachedByATap(const Engine& engine, const OfferedButton& offered) {
    Graphic* target = detail::topTouchTarget(engine, offered.centre);
    // Compares the receiver, not the target itself: the graphic on top may be the button's own
    // label, whose touch climbs to the button.
    return target &&
           detail::pointerReceiverOf(&target->gameObject()) == &offered.button->gameObject();
}
}  // namespace

std::vector<OfferedButton> buttonsOnOffer(const Engine& engine, glm::vec2 screenSize) {
    std::vector<OfferedButton> found;
    for (Canvas* canvas : detail::rootCanvases(engine)) {
        detail::walkCanvas(*canvas, [&](const detail::UiNode& node) {
            Button* button = node.object->getComponent<Button>();
            if (!button || !button->isActiveAndEnabled() || !button->isInteractable() ||
                node.alpha <= 0.f || !node.blocksRaycasts)
                return;
            const glm::vec2 centre = detail::quadOf(node).center();
            if (onScreen(centre, screenSize)) found.push_back({button, centre});
        });
    }
    // Asked once the walk is over, as a tap's search walks the canvases itself.
    std::erase_if(found, [&](const OfferedButton& o) { return !reachedByATap(engine, o); });
    return found;
}

bool isOnOffer(const Engine& engine, glm::vec2 screenSize, const Button& button) {
    if (!button.isActiveAndEnabled() || !button.isInteractable()) return false;
    // One enabled group at the button or above it is enough to refuse it, whatever the groups
    // between them say.
    for (const Transform* t = &button.transform(); t; t = t->parent())
        for (const LayerGroup* group : t->gameObject().getComponents<LayerGroup>())
            if (group->enabled() && (group->alpha <= 0.f || !group->blocksRaycasts)) return false;
    const RectTransform* rect = button.getComponent<RectTransform>();
    if (!rect) return false;
    // The cast only fits the struct's pointer type; the button is compared by address and not
    // changed.
    const OfferedButton offered{const_cast<Button*>(&button), rect->screenQuad().center()};
    return onScreen(offered.centre, screenSize) && reachedByATap(engine, offered);
}

}  // namespace qb
