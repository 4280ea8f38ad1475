/*
 * Decides whether a control reacts and which tint it shows. Its own switch and the layer groups up
 * the parent chain settle the first, the UiSystem's touch state the pressed look, and a press
 * reports the control back as the selection.
 */
#include "engine/ui/selectable.h"

#include "engine/core/engine.h"
#include "engine/ui/layer_group.h"
#include "engine/ui/ui_system.h"

namespace qb {

bool Selectable::isInteractable() const {
    if (!interactable) return false;
    // The walk starts at this object, so a group on the control itself counts.
    for (const Transform* t = &transform(); t; t = t->parent())
        for (const LayerGroup* group : t->gameObject().getComponents<LayerGroup>())
            if (group->enabled() && !group->interactable) return false;
    return true;
}

bool Selectable::isPressed() const {
    const UiSystem* ui = engine().findSystem<UiSystem>();
    return ui && ui->isPressed(gameObject());
}

Graphic* Selectable::resolvedTargetGraphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return getComponent<Graphic>();
}

glm::vec4 Selectable::currentTint() const {
    // Tested first, so a held control that is disabled shows the disabled tint.
    if (!isInteractable()) return disabledTint;
    return isPressed() ? pressedTint : normalTint;
}

void Selectable::onPointerDown(const PointerEvent& /*event*/) {
    if (!isInteractable()) return;
    if (UiSystem* ui = engine().findSystem<UiSystem>()) ui->setSelected(&gameObject());
}

}  // namespace qb
