/*
 * Lets a click through to onClick only while the button is active, enabled and interactable.
 */
#include "engine/ui/button.h"

namespace qb {

void Button::onPointerClick(const PointerEvent& /*event*/) {
    if (isActiveAndEnabled() && isInteractable()) onClick.invoke();
}

}  // namespace qb
