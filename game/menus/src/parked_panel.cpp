/*
 * Makes a layer invisible and lets touches through while its panel stands at parkedAt.
 */
#include "game/menus/parked_panel.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace quibbo {

void ParkedPanel::follow() {
    const auto* rect = gameObject().getComponent<qb::RectTransform>();
    if (!layer || !rect) return;
    // Exact comparison: a panel still sliding towards parkedAt counts as shown.
    const bool waiting = rect->anchoredPosition() == parkedAt;
    layer->alpha = waiting ? 0.f : 1.f;
    layer->blocksRaycasts = !waiting;
}

}  // namespace quibbo
