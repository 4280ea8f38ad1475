/*
 * Mirrors a physics body in the interface: its offset from origin is scaled by unitsPerMetre, so
 * 0.5 m at 100 units gives 50.
 */
#include "game/rewards/ball_view.h"

#include "engine/ui/rect_transform.h"

namespace quibbo {

void BallView::lateUpdate() {
    auto* rect = getComponent<qb::RectTransform>();
    if (!body || !origin || !rect) return;
    const qb::Transform& b = body->transform();
    const glm::vec3 offset = b.position() - origin->transform().position();
    rect->setAnchoredPosition(glm::vec2(offset) * unitsPerMetre);
    transform().setLocalEulerAngles({0.f, 0.f, b.eulerAngles().z});
}

}  // namespace quibbo
