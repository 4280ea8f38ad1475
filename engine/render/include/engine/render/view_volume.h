#pragma once
// ViewVolume: the six clip planes of a view (projection × view), put together once so that
// many boxes can be tested against the same view.

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace qb {

class ViewVolume {
  public:
    explicit ViewVolume(const glm::mat4& viewProjection);

    // Whether any part of the world box may be inside the view.
    bool sees(const glm::vec3& boxMin, const glm::vec3& boxMax) const;

  private:
    // Each plane as (normal, offset), positive beyond it, and its normal's absolute value.
    struct Plane {
        glm::vec3 normal;
        float offset;
        glm::vec3 absNormal;
    };
    std::array<Plane, 6> planes_;
};

}  // namespace qb
