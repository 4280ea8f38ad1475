/*
 * Walks the canvases in draw order and uses that same walk to find what lies under a point, so
 * touches agree with the drawing order. rootCanvases picks, sorts and refreshes the canvases;
 * walkCanvas then hands each node its alpha and flags as gathered from the layer groups above it.
 * topTouchTarget searches for the hit graphic, and pointerReceiverOf climbs from a hit to the
 * object that listens. No state is kept between calls.
 */
#include "ui_walk.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layer_group.h"
#include "engine/ui/pointer_listener.h"

namespace qb::detail {

namespace {
// The node is taken by value, so what a group changes reaches its own subtree but not its
// siblings. Alpha multiplies on the way down: 0.5 inside 0.5 gives 0.25. A flag once false stays
// false below.
void visitNode(GameObject& object, UiNode node, const std::function<void(const UiNode&)>& visit) {
    node.object = &object;
    node.rect = object.getComponent<RectTransform>();
    for (const LayerGroup* group : object.getComponents<LayerGroup>()) {
        if (!group->enabled()) continue;
        node.alpha *= group->alpha;
        node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
        node.interactable = node.interactable && group->interactable;
    }
    // Done before the children are visited, so each parent is in place before its children sync
    // with it.
    if (node.rect) node.rect->syncWithParent();
    visit(node);
    for (Transform* child : object.transform().children()) {
        GameObject& c = child->gameObject();
        // A child that fails this test hides its whole subtree, even descendants that carry a
        // RectTransform.
        if (c.activeInHierarchy() && !c.destroyPending() && c.getComponent<RectTransform>())
            visitNode(c, node, visit);
    }
}

bool hasCanvasAbove(const GameObject& object) {
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        if (t->gameObject().getComponent<Canvas>()) return true;
    return false;
}
}  // namespace

std::vector<Canvas*> rootCanvases(const Engine& engine) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : engine.findObjectsOfType<Canvas>())
        if (canvas->isActiveAndEnabled() && !hasCanvasAbove(canvas->gameObject()))
            canvases.push_back(canvas);
    // Stable, so canvases of equal sortingOrder keep the order in which they were found.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    for (Canvas* canvas : canvases) canvas->refresh();
    return canvases;
}

void walkCanvas(Canvas& canvas, const std::function<void(const UiNode&)>& visit) {
    visitNode(canvas.gameObject(), UiNode{nullptr, nullptr, 1.f, true, true}, visit);
}

ScreenQuad quadOf(const UiNode& node) {
    // The canvas object's rectangle is the whole screen, with or without a RectTransform.
    const UiRect r =
        node.rect ? node.rect->localRect() : node.object->getComponent<Canvas>()->rect();
    return ScreenQuad::place(node.object->transform().localToWorld(), r);
}

Graphic* topTouchTarget(const Engine& engine, glm::vec2 screenPoint) {
    const std::vector<Canvas*> canvases = rootCanvases(engine);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Graphic* top = nullptr;
        walkCanvas(**it, [&](const UiNode& node) {
            if (!node.blocksRaycasts) return;
            Graphic* hit = nullptr;
            // The last enabled raycast target on the object wins, and one quad test serves them
            // all.
            for (Graphic* g : node.object->getComponents<Graphic>())
                if (g->raycastTarget && g->enabled()) hit = g;
            if (hit && quadOf(node).contains(screenPoint)) top = hit;
        });
        if (top) return top;
    }
    return nullptr;
}

GameObject* pointerReceiverOf(GameObject* target) {
    for (Transform* t = target ? &target->transform() : nullptr; t; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (dynamic_cast<PointerListener*>(component.get()) && component->isActiveAndEnabled())
                return &t->gameObject();
    return nullptr;
}

}  // namespace qb::detail
