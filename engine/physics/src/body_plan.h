#pragma once
// BodyPlan: what a collider's Bullet body is built from. Any difference from the plan a body was
// built with means a rebuild; the broadphase filter reads it to decide which pairs to test.

#include <cstdint>

#include "engine/physics/collider.h"

namespace qb::physics {

enum class BodyRole { Static, Kinematic, Dynamic };

struct BodyPlan {
    ColliderShape shape;
    glm::vec3 offset{0.f};  // the collider's centre, scaled, in the object's rotated frame
    BodyRole role = BodyRole::Static;
    bool trigger = false;
    std::uint32_t group = 0;          // colliders of one rigid body share a non-zero group
    bool simulatesRigidbody = false;  // the one collider that the rigid body moves as itself
    bool operator==(const BodyPlan&) const = default;
};

// Whether two bodies may ever report a contact, so whether Bullet should test them at all.
bool shouldPair(const BodyPlan& a, const BodyPlan& b);

}  // namespace qb::physics
