#pragma once
// Rigidbody2D: makes its object's 2D colliders one moving body (see PhysicsWorld2D).
// Dynamic bodies feel gravity (times gravityScale) and contacts; kinematic ones move by their
// velocity only and push dynamic ones; static ones do not move. Field changes take effect at the
// next physics step. Velocity is in units per second, angular velocity in degrees per second
// (counter-clockwise seen from +z).

#include <glm/vec2.hpp>

#include "engine/core/component.h"

namespace qb {

namespace physics {
class Body2D;
class Box2DScene;
}  // namespace physics

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Behaviour<Rigidbody2D> {
  public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1.f;
    static constexpr float kMinimumMass = 1e-7f;
    // Of a dynamic body, whatever the size of its colliders; at least kMinimumMass.
    float mass = 1.f;

    Rigidbody2D() = default;
    // Copies the fields and the velocities; the copy gets its own body when it wakes.
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    glm::vec2 velocity() const;
    void setVelocity(const glm::vec2& v);
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    void onEnable() override;
    void onDisable() override;

  private:
    friend class physics::Body2D;
    friend class physics::Box2DScene;
    physics::Body2D* body_ = nullptr;  // while in the world
    // Kept while there is no body, and handed to a new one.
    glm::vec2 velocity_{0.f};
    float angularVelocity_ = 0.f;
};

}  // namespace qb
