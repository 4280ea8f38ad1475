#pragma once
// RectTransform: an interface element's rectangle, relative to its parent's rectangle (the
// canvas is the root, see canvas.h). Units are canvas units; y is up.
//
//   anchorMin, anchorMax  corners of the anchor box, as fractions of the parent rectangle
//                         ((0, 0) its bottom-left, (1, 1) its top-right). Default (0.5, 0.5).
//   pivot                 the point of the own rectangle that anchoredPosition places and
//                         that rotation and scale turn about, as fractions. Default (0.5, 0.5).
//   anchoredPosition      the pivot's offset from the anchor reference point (the anchor box
//                         point at the pivot's fractions). Default (0, 0).
//   sizeDelta             the size minus the anchor box size: with equal anchors, the size
//                         itself. Default (100, 100).
//
// Rotation and scale are the object's Transform local rotation and local scale (about the
// pivot). The Transform's local position (x, y) follows the rectangle: it is the anchor
// reference point plus anchoredPosition, in the parent's space relative to its pivot, and it
// is refreshed when the parent's size changes. A change of the local or world position made
// from outside (a tween, a reparenting) is taken over as the new anchoredPosition at the next
// read. The canvas's world space is the screen in pixels (see canvas.h), so an element's world
// position is the screen position of its pivot.

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/core/component.h"

namespace qb {

class Canvas;

// An axis-aligned rectangle.
struct UiRect {
    glm::vec2 min{0.f};
    glm::vec2 size{0.f};
    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    bool contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
};

// A rectangle placed on the screen, in pixels with the origin at the bottom-left, y up.
struct ScreenQuad {
    // Bottom-left, top-left, top-right, bottom-right of the element's own rectangle.
    std::array<glm::vec2, 4> corners{};
    // A local rectangle placed by a local-to-screen matrix.
    static ScreenQuad place(const glm::mat4& localToScreen, const UiRect& rect);
    glm::vec2 center() const { return (corners[0] + corners[2]) * 0.5f; }
    glm::vec2 size() const;  // width and height in pixels
    float rotation() const;  // degrees, counter-clockwise, of the bottom edge
    // Inclusive of the edges; a rectangle squeezed to a line or a point contains nothing.
    bool contains(glm::vec2 screenPoint) const;
};

class RectTransform final : public Behaviour<RectTransform> {
  public:
    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 anchoredPosition() const;
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    // Changing anchors, pivot or size keeps anchoredPosition (the element moves with them).
    void setAnchorMin(glm::vec2 anchor);
    void setAnchorMax(glm::vec2 anchor);
    void setAnchors(glm::vec2 min, glm::vec2 max);
    void setPivot(glm::vec2 pivot);
    void setAnchoredPosition(glm::vec2 position);
    void setSizeDelta(glm::vec2 size);

    // The resolved size in canvas units (the parent's size times the anchor box, plus
    // sizeDelta) and the rectangle in the element's own space, relative to its pivot.
    glm::vec2 size() const;
    UiRect localRect() const;

    // Where the rectangle is on the screen now (rotation and scale included).
    ScreenQuad screenQuad() const;
    bool containsScreenPoint(glm::vec2 screenPoint) const {
        return screenQuad().contains(screenPoint);
    }
    // A screen point in the element's own space (relative to its pivot, canvas units).
    glm::vec2 screenToLocal(glm::vec2 screenPoint) const;

    // The canvas this element belongs to (its root object's Canvas), or null.
    Canvas* canvas() const;

    // Brings the Transform up to date with the rectangle (or takes over a position change
    // made from outside). Parents first: the interface walks call it top-down. Internal.
    void syncWithParent() const;

  private:
    glm::vec2 parentSize() const;
    glm::vec2 sizeInParent() const;     // size() of a rect whose object holds no canvas
    glm::vec2 anchorReference() const;  // in the parent's space, relative to its pivot
    void syncChain() const;             // the canvas and every ancestor, then this one
    void writePosition() const;
    // Takes over a position change made from outside since the last write; false if none.
    bool takeOutsideMove() const;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.f};
    // written_ is the local position this component last wrote or took over, so that a
    // change made from outside can be told apart from a stale one.
    mutable glm::vec2 anchoredPosition_{0.f};
    mutable glm::vec2 written_{0.f};
    mutable bool everWritten_ = false;
};

}  // namespace qb
