#pragma once
// Canvas: the root of a screen-space interface. Put it on a root object; the elements below
// carry RectTransforms (children without one are left out, with their subtree). The canvas
// object's own rectangle is the whole screen: a LayerGroup there acts on the whole canvas, an
// Image there covers the screen.
//
// The canvas scales its reference resolution to the window: with matchWidthOrHeight 1 (the
// default) the reference height fills the screen height and the width follows the aspect
// ratio. Canvas units times scaleFactor() are pixels. The canvas keeps its own Transform at
// the screen centre with scale scaleFactor(), so the world space of its elements is the screen
// in pixels (origin bottom-left, y up) and their local positions are in canvas units.
// Canvases with a higher sortingOrder draw above and take touches first; at equal order the
// later one in scene order (the active scene, then the objects kept across loads) is on top.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace qb {

class Camera;

class Canvas final : public Behaviour<Canvas> {
  public:
    static constexpr glm::vec2 kReferenceResolution{1368.f, 2810.f};

    glm::vec2 referenceResolution = kReferenceResolution;
    float matchWidthOrHeight = 1.f;  // 0 matches the width, 1 the height, between blends
    int sortingOrder = 0;

    glm::vec2 screenSize() const;  // the UI system's screen size in pixels
    float scaleFactor() const;     // pixels per canvas unit
    glm::vec2 size() const;        // the whole screen in canvas units

    // Canvas units here are measured from the screen's bottom-left corner.
    glm::vec2 screenToCanvas(glm::vec2 screenPoint) const { return screenPoint / scaleFactor(); }
    glm::vec2 canvasToScreen(glm::vec2 canvasPoint) const { return canvasPoint * scaleFactor(); }
    // Where a world point appears, in canvas units from the bottom-left, seen by `camera`.
    glm::vec2 worldToCanvas(const Camera& camera, const glm::vec3& world) const;
    // The canvas rectangle relative to its centre: the whole screen.
    UiRect rect() const;
    // The safe area (UiSystem::safeArea) in the same units: the parent rectangle of the top
    // elements, so that no control sits under a notch or a home bar.
    UiRect contentRect() const;

    // Places the canvas's Transform for the current screen size. Cheap and idempotent; the
    // UI system and the geometry reads call it, so settings changed at any time take effect.
    void refresh();

    void onEnable() override { refresh(); }

  private:
    // The scale factor and what it was worked out from.
    struct Scale {
        glm::vec2 screen{-1.f};
        glm::vec2 reference{-1.f};
        float match = -1.f;
        float factor = 1.f;
    };
    mutable Scale scale_;
};

}  // namespace qb
