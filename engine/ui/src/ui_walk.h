#pragma once
// The walk through the canvases that drawing, touch routing and element lookup share.

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/rect_transform.h"

namespace qb {

class Canvas;
class Engine;
class GameObject;
class Graphic;

namespace detail {

struct UiNode {
    GameObject* object;
    RectTransform* rect;  // null only for a canvas object without one
    float alpha;          // product of the enabled layer groups at and above
    bool blocksRaycasts;
    bool interactable;
};

// Root canvases that are active and enabled, bottom-most first, each refreshed.
std::vector<Canvas*> rootCanvases(const Engine& engine);

// Depth first in draw order: the canvas object, then its active descendants that carry a
// RectTransform. Each node's Transform is synced with its rectangle before the visit.
void walkCanvas(Canvas& canvas, const std::function<void(const UiNode&)>& visit);

// The screen rectangle of a node visited by walkCanvas (already synced).
ScreenQuad quadOf(const UiNode& node);

// The top-most touch target at a screen point, or null.
Graphic* topTouchTarget(const Engine& engine, glm::vec2 screenPoint);

// The nearest object at or above `target` with an active, enabled PointerListener, or null.
GameObject* pointerReceiverOf(GameObject* target);

}  // namespace detail
}  // namespace qb
