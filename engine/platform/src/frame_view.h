#pragma once
// FrameView: what every pass of one frame needs to know about the camera and the target.

#include <glm/glm.hpp>

namespace qb::platform {

struct FrameView {
    glm::ivec2 size{1, 1};  // drawable pixels
    glm::mat4 viewProjection{1.f};
    glm::vec3 eye{0.f};
    glm::vec3 right{1.f, 0.f, 0.f};  // camera axes in the world, for camera-facing quads
    glm::vec3 up{0.f, 1.f, 0.f};
    glm::vec4 skyBottom{0.98f, 0.94f, 0.86f, 1.f};
    glm::vec4 skyTop{0.98f, 0.94f, 0.86f, 1.f};
    bool hasCamera = false;
};

}  // namespace qb::platform
