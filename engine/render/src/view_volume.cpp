#include "engine/render/view_volume.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace qb {

ViewVolume::ViewVolume(const glm::mat4& viewProjection) {
    const glm::mat4 rows = glm::transpose(viewProjection);
    for (int plane = 0; plane < 6; ++plane) {
        const float sign = (plane % 2) ? 1.f : -1.f;
        const glm::vec4 beyond = sign * rows[plane / 2] - rows[3];  // > 0 beyond the plane
        const glm::vec3 normal(beyond);
        planes_[plane] = {normal, beyond.w, glm::abs(normal)};
    }
}

bool ViewVolume::sees(const glm::vec3& boxMin, const glm::vec3& boxMax) const {
    // The box is outside when all eight corners lie beyond the same clip plane: when even the
    // corner least beyond it, found from the box's centre and half size, is beyond it.
    const glm::vec3 centre = 0.5f * (boxMin + boxMax);
    const glm::vec3 half = 0.5f * (boxMax - boxMin);
    for (const Plane& p : planes_)
        if (glm::dot(p.normal, centre) + p.offset - glm::dot(p.absNormal, half) > 0.f) return false;
    return true;
}

}  // namespace qb
