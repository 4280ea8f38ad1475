/*
 * Finds the main camera with a scan on each call, and builds left-handed view and projection
 * matrices afresh from the transform and the clip fields, so no cached matrix can go stale. Screen
 * points and clip planes both rest on projection × view. Enabling and disabling make the
 * VisibilitySystem, when the engine has one, track or forget the camera.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/render/visibility_system.h"

namespace qb {

Camera* Camera::main() {
    Engine* engine = Engine::current();
    if (!engine) return nullptr;
    Camera* first = nullptr;
    for (Camera* c : engine->findObjectsOfType<Camera>()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->compareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

void Camera::onEnable() {
    if (auto* visibility = engine().findSystem<VisibilitySystem>()) visibility->track(*this);
}

void Camera::onDisable() {
    if (auto* visibility = engine().findSystem<VisibilitySystem>()) visibility->forget(*this);
}

glm::mat4 Camera::viewMatrix() const {
    const glm::vec3 eye = transform().position();
    return glm::lookAtLH(eye, eye + transform().forward(), transform().up());
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const {
    const glm::vec4 clip =
        projectionMatrix(screenSize.x / screenSize.y) * viewMatrix() * glm::vec4(world, 1.f);
    // Behind the camera clip.w is negative, so x and y come out mirrored; a depth that is not
    // positive marks such points.
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    const float depth = glm::dot(world - transform().position(), transform().forward());
    return {(ndc.x * 0.5f + 0.5f) * screenSize.x, (ndc.y * 0.5f + 0.5f) * screenSize.y, depth};
}

ViewVolume Camera::viewVolume(float aspect) const {
    return ViewVolume(projectionMatrix(aspect) * viewMatrix());
}

}  // namespace qb
