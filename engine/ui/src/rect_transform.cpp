/*
 * Turns anchors, pivot, size and anchored position into a Transform's local position, and maps
 * between the screen and the element's rectangle. The anchored position is kept apart from the
 * Transform: writePosition() pushes it out, and takeOutsideMove() reads it back when something
 * else has moved the Transform. Sizes are worked out on demand by walking up to the canvas. Screen
 * queries first call syncChain(), so that they use the current layout.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>
#include <optional>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace qb {

namespace {
// The point as fractions (a, b) of the quad's bottom and left edges, or none for a quad
// squeezed to a line or a point.
std::optional<glm::vec2> fractionsOf(const ScreenQuad& quad, glm::vec2 p) {
    // Solves p - origin = a * u + b * v by Cramer's rule, so it works for rotated and mirrored
    // quads too. With u = (200, 0), v = (0, 100) and d = (50, 25), det is 20000 and the result is
    // (0.25, 0.25).
    const glm::vec2 origin = quad.corners[0];
    const glm::vec2 u = quad.corners[3] - origin;
    const glm::vec2 v = quad.corners[1] - origin;
    const float det = u.x * v.y - u.y * v.x;
    if (std::abs(det) < 1e-6f) return std::nullopt;
    const glm::vec2 d = p - origin;
    return glm::vec2((d.x * v.y - d.y * v.x) / det, (u.x * d.y - u.y * d.x) / det);
}

glm::vec2 pivotOfNode(const GameObject& object) {
    // The canvas is asked first: its rectangle is centred whatever pivot a RectTransform on the
    // same object holds.
    if (object.getComponent<Canvas>()) return glm::vec2(0.5f);
    if (auto* rect = object.getComponent<RectTransform>()) return rect->pivot();
    return glm::vec2(0.5f);
}
}  // namespace

ScreenQuad ScreenQuad::place(const glm::mat4& localToScreen, const UiRect& rect) {
    const auto at = [&](float x, float y) {
        return glm::vec2(localToScreen * glm::vec4(x, y, 0.f, 1.f));
    };
    const glm::vec2 lo = rect.min, hi = rect.max();
    return {{at(lo.x, lo.y), at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y)}};
}

glm::vec2 ScreenQuad::size() const {
    return {glm::length(corners[3] - corners[0]), glm::length(corners[1] - corners[0])};
}

float ScreenQuad::rotation() const {
    const glm::vec2 bottom = corners[3] - corners[0];
    // A bottom edge without length has no direction, so the angle is given as 0.
    if (bottom == glm::vec2(0.f)) return 0.f;
    return glm::degrees(std::atan2(bottom.y, bottom.x));
}

bool ScreenQuad::contains(glm::vec2 screenPoint) const {
    const std::optional<glm::vec2> f = fractionsOf(*this, screenPoint);
    // The edges count as inside; a squeezed quad has no fractions and contains nothing.
    return f && f->x >= 0.f && f->x <= 1.f && f->y >= 0.f && f->y <= 1.f;
}

// ---- anchors and size

glm::vec2 RectTransform::parentSize() const {
    const Transform* parent = transform().parent();
    if (!parent) return glm::vec2(0.f);
    const GameObject& node = parent->gameObject();
    if (const Canvas* canvas = node.getComponent<Canvas>()) return canvas->contentRect().size;
    // Known to hold no canvas: the walk up asks each object for one only once.
    if (const RectTransform* rect = node.getComponent<RectTransform>()) return rect->sizeInParent();
    return glm::vec2(0.f);
}

glm::vec2 RectTransform::size() const {
    if (const Canvas* own = getComponent<Canvas>()) return own->size();
    return sizeInParent();
}

glm::vec2 RectTransform::sizeInParent() const {
    // Anchors that span the parent stretch the element and sizeDelta is added on top: in a parent
    // 400 wide, anchors 0.25 to 0.75 with a delta of 20 give 220. When the anchors meet, the size
    // is sizeDelta alone.
    return parentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

UiRect RectTransform::localRect() const {
    const glm::vec2 s = size();
    // Puts the pivot at the local origin: a width of 100 with pivot 0.25 runs from -25 to 75.
    return {-pivotOfNode(gameObject()) * s, s};
}

glm::vec2 RectTransform::anchorReference() const {
    const Transform* parent = transform().parent();
    // Once: it walks up to the canvas, and every element placed while a scene builds asks.
    const glm::vec2 outer = parentSize();
    glm::vec2 parentMin(0.f);
    if (parent) {
        const Canvas* canvas = parent->gameObject().getComponent<Canvas>();
        // Under a canvas the content rectangle's own minimum is used, because unequal insets move
        // it off centre.
        parentMin = canvas ? canvas->contentRect().min : -pivotOfNode(parent->gameObject()) * outer;
    }
    // The pivot picks the point between the two anchors: for a parent from -200 to 200, anchors
    // 0.25 and 0.75 with pivot 0.5 give -200 + 400 * 0.5 = 0.
    return parentMin + outer * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::setAnchorMin(glm::vec2 anchor) {
    setAnchors(anchor, anchorMax_);
}
void RectTransform::setAnchorMax(glm::vec2 anchor) {
    setAnchors(anchorMin_, anchor);
}

// The setters only take over an outside move first: the write that follows brings the
// Transform up to date, so writing the old place before it would walk the parents for nothing.
void RectTransform::setAnchors(glm::vec2 min, glm::vec2 max) {
    // Must run before the anchors change: an outside move is turned into an anchored position
    // against the old anchor reference.
    if (!getComponent<Canvas>()) takeOutsideMove();
    anchorMin_ = min;
    anchorMax_ = max;
    writePosition();
}

void RectTransform::setPivot(glm::vec2 pivot) {
    if (!getComponent<Canvas>()) takeOutsideMove();
    pivot_ = pivot;
    writePosition();
}

void RectTransform::setSizeDelta(glm::vec2 size) {
    // No position is written, as the element's own size plays no part in its anchor reference.
    // Children do depend on it and catch up at their next sync.
    sizeDelta_ = size;
}

// ---- position

glm::vec2 RectTransform::anchoredPosition() const {
    syncWithParent();
    return anchoredPosition_;
}

void RectTransform::setAnchoredPosition(glm::vec2 position) {
    // Replaces any outside move that has not been taken over yet.
    anchoredPosition_ = position;
    writePosition();
}

void RectTransform::syncWithParent() const {
    if (getComponent<Canvas>()) return;  // a canvas places itself
    // After an outside move the Transform is already right; otherwise it is written again, since
    // the parent's size may have changed the reference.
    if (!takeOutsideMove()) writePosition();
}

bool RectTransform::takeOutsideMove() const {
    const glm::vec2 local(transform().localPosition());
    // Before the first write there is nothing to compare with, so the Transform's initial position
    // does not count as a move.
    if (!everWritten_ || local == written_) return false;
    anchoredPosition_ = local - anchorReference();
    written_ = local;
    return true;
}

void RectTransform::writePosition() const {
    if (getComponent<Canvas>()) return;
    Transform& t = transform();
    const glm::vec2 wanted = anchorReference() + anchoredPosition_;
    // An unchanged position is not written again; z is passed through, as the layout governs only
    // x and y.
    if (!everWritten_ || wanted != glm::vec2(t.localPosition()))
        t.setLocalPosition({wanted, t.localPosition().z});
    written_ = wanted;
    everWritten_ = true;
}

void RectTransform::syncChain() const {
    std::vector<const Transform*> chain;
    for (const Transform* t = &transform(); t; t = t->parent()) chain.push_back(t);
    // The screen place depends on every Transform up to the root, so the canvas is refreshed and
    // each RectTransform on the path synced before localToWorld() is read.
    if (Canvas* root = chain.back()->gameObject().getComponent<Canvas>()) root->refresh();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (const auto* rect = (*it)->gameObject().getComponent<RectTransform>())
            rect->syncWithParent();
}

// ---- the screen

ScreenQuad RectTransform::screenQuad() const {
    syncChain();
    return ScreenQuad::place(transform().localToWorld(), localRect());
}

glm::vec2 RectTransform::screenToLocal(glm::vec2 screenPoint) const {
    const UiRect r = localRect();
    const std::optional<glm::vec2> f = fractionsOf(screenQuad(), screenPoint);
    // The fractions hold in local space as well, so they scale the local rectangle directly. A
    // squeezed element has none and answers with its centre.
    return f ? r.min + *f * r.size : r.center();
}

Canvas* RectTransform::canvas() const {
    const Transform* root = &transform();
    while (root->parent()) root = root->parent();
    // Only the topmost object is asked, so a canvas nested lower down is not returned.
    return root->gameObject().getComponent<Canvas>();
}

}  // namespace qb
