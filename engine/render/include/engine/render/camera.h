#pragma once
// Camera: a perspective view of the scene. The main camera is the first active, enabled
// camera on an object tagged "MainCamera" (else the first active camera).
// The view is left-handed: the camera looks along its +z (forward) with +x on its right.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/view_volume.h"

namespace qb {

class Camera : public Behaviour<Camera> {
  public:
    float fieldOfView = 60.f;  // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 200.f;
    glm::vec4 clearColour{0.98f, 0.94f, 0.86f, 1.f};
    glm::vec4 skyTopColour{0.98f, 0.94f, 0.86f, 1.f};  // a gentle gradient towards the top

    static Camera* main();

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;
    // Pixels with the origin at the bottom-left; z is the distance in front of the camera.
    glm::vec3 worldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const;
    // The view's clip planes at this aspect, to test world boxes against (for "no camera sees
    // it any more").
    ViewVolume viewVolume(float aspect) const;

    // While enabled on an active object it is one of the VisibilitySystem's views.
    void onEnable() override;
    void onDisable() override;
};

}  // namespace qb
