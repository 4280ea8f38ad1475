/*
 * Works out the canvas's scale from screen pixels to canvas units, and from it the canvas's size,
 * rectangles and root Transform. The size is the screen divided by the scale, while refresh()
 * writes that scale into the Transform, so children laid out in canvas units land on screen
 * pixels. Without a UiSystem the default screen size and zero insets apply.
 */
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

float Canvas::scaleFactor() const {
    const glm::vec2 screen = screenSize();
    if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f) return 1.f;
    // Blending in log space keeps a half-way match fair to both axes.
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    // With a reference of 540 x 1110 on a 1080 x 1110 screen, byWidth is 1 and byHeight 0: a match
    // of 0 gives scale 2, 1 gives 1, and 0.5 gives about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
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

void Canvas::refresh() {
    Transform& t = transform();
    // rect() is centred on the local origin, so the origin goes to the middle of the screen.
    t.setLocalPosition(glm::vec3(screenSize() * 0.5f, 0.f));
    t.setLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    t.setLocalScale(glm::vec3(scaleFactor()));
}

}  // namespace qb
