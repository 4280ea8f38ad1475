#pragma once
// Rigidbody: makes the first collider on its object a moving body (see Collider).
//
// - Dynamic (the default): gravity, forces and contacts move it; after each physics step the
//   object's transform takes the body's pose. Moving the transform from code teleports the body,
//   which keeps its velocities and goes on simulating. Dynamic bodies never sleep.
// - Kinematic (isKinematic): only its transform moves it, and it pushes dynamic bodies out of
//   its way; forces do nothing.
// - Field changes take effect at the next physics step. Velocities are world space, metres and
//   radians per second; they read as zero for a kinematic body that has not moved.
// - Without an enabled collider on its own object there is no body: nothing moves the object,
//   and velocities and pushes wait for a collider.

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace qb {

namespace physics {
class ColliderBody;
}

enum class ForceMode {
    Force,          // Δv = force × step ÷ mass, over the next physics step
    Acceleration,   // Δv = acceleration × step, over the next physics step
    Impulse,        // Δv = impulse ÷ mass, at once
    VelocityChange  // Δv = the value, at once
};

// Axes along which (position) or about which (rotation) the body may not move, in world space.
enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 1u << 0,
    FreezePositionY = 1u << 1,
    FreezePositionZ = 1u << 2,
    FreezeRotationX = 1u << 3,
    FreezeRotationY = 1u << 4,
    FreezeRotationZ = 1u << 5,
    FreezePosition = 0b000111,
    FreezeRotation = 0b111000,
    FreezeAll = 0b111111,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return RigidbodyConstraints(unsigned(a) | unsigned(b));
}
constexpr bool hasConstraint(RigidbodyConstraints set, RigidbodyConstraints c) {
    return (unsigned(set) & unsigned(c)) == unsigned(c);
}
// Per axis: 1 where the body may move (or turn), 0 where it is frozen.
glm::vec3 linearFreedom(RigidbodyConstraints constraints);
glm::vec3 angularFreedom(RigidbodyConstraints constraints);

class Rigidbody final : public Behaviour<Rigidbody> {
  public:
    static constexpr float kMinimumMass = 1e-7f;
    float mass = 1.f;  // kilograms; less than kMinimumMass counts as kMinimumMass
    bool isKinematic = false;
    bool useGravity = true;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    Rigidbody() = default;
    // Copies the fields and the velocities; the copy gets its own body when it wakes.
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(const glm::vec3& w);
    // Ignored by kinematic bodies. Frozen axes take no part of it.
    void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

    void onEnable() override;
    void onDisable() override;

  private:
    friend class physics::ColliderBody;
    physics::ColliderBody* body_ = nullptr;  // the simulated collider, while there is one
    // Kept while there is no body, and handed to a new one.
    glm::vec3 velocity_{0.f};
    glm::vec3 angularVelocity_{0.f};
    // Force-like pushes gathered for the next step, in newtons.
    glm::vec3 pendingForce_{0.f};
};

}  // namespace qb
