/*
 * Copies vectors and quaternions component by component between the two libraries.
 */
#pragma once
// glm ↔ Bullet value conversions.

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btVector3.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace qb::physics {

inline btVector3 toBullet(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 toGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBullet(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat toGlm(const btQuaternion& q) {
    // glm's constructor takes w first, Bullet's takes it last.
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace qb::physics
