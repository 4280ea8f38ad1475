#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"

namespace qb {

glm::vec2 Canvas::screenSize() const {
    const UiSystem* ui = engine().findSystem<UiSystem>();
    return ui ? ui->screenSize() : UiSystem::kDefaultScreenSize;
}

// Every element's layout asks for it, many times a frame: it is worked out again only when the
// screen or a setting changed.
float Canvas::scaleFactor() const {
    const glm::vec2 screen = screenSize();
    Scale& kept = scale_;
    if (kept.screen == screen && kept.reference == referenceResolution &&
        kept.match == matchWidthOrHeight)
        return kept.factor;
    kept = {screen, referenceResolution, matchWidthOrHeight, 1.f};
    if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f) return kept.factor;
    // Blending in log space keeps a half-way match fair to both axes.
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    kept.factor = std::exp2(byWidth + (byHeight - byWidth) * match);
    return kept.factor;
}

glm::vec2 Canvas::size() const {
    return screenSize() / scaleFactor();
}

UiRect Canvas::rect() const {
    const glm::vec2 s = size();
    return {-0.5f * s, s};
}

UiRect Canvas::contentRect() const {
    const UiSystem* ui = engine().findSystem<UiSystem>();
    const SafeAreaInsets insets = ui ? ui->safeArea() : SafeAreaInsets{};
    const UiRect whole = rect();
    const float scale = scaleFactor();
    // Insets are in pixels and the rectangle in canvas units, hence the division.
    const glm::vec2 low = glm::vec2(insets.left, insets.bottom) / scale;
    const glm::vec2 high = glm::vec2(insets.right, insets.top) / scale;
    const glm::vec2 kept = whole.size - low - high;
    // A window too small for the insets (a resize, a tiny test screen) keeps its whole area.
    if (kept.x < 0.1f * whole.size.x || kept.y < 0.1f * whole.size.y) return whole;
    return {whole.min + low, kept};
}

glm::vec2 Canvas::worldToCanvas(const Camera& camera, const glm::vec3& world) const {
    return screenToCanvas(glm::vec2(camera.worldToScreenPoint(world, screenSize())));
}

// Called at every frame: a write, even of the same pose, would have every element below work out
// its place again.
void Canvas::refresh() {
    Transform& t = transform();
    const glm::vec3 centre(screenSize() * 0.5f, 0.f);
    const glm::quat upright(1.f, 0.f, 0.f, 0.f);
    const glm::vec3 scale(scaleFactor());
    if (t.localPosition() != centre) t.setLocalPosition(centre);
    if (t.localRotation() != upright) t.setLocalRotation(upright);
    if (t.localScale() != scale) t.setLocalScale(scale);
}

}  // namespace qb
