/*
 * Keeps a body's velocities in one of two places: in the Bullet body while body_ is set, otherwise
 * in the component's own fields, so the accessors work either way. Enabling hands the component to
 * the PhysicsWorld's scene and disabling takes it out. Continuous forces gather in pendingForce_,
 * while impulses change the velocity at once.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "bullet_scene.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace qb {

namespace {
// Gives 1 for a free axis and 0 for a frozen one, to be multiplied into a vector: with only y
// frozen, (3, 4, 5) becomes (3, 0, 5).
glm::vec3 freedom(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                  RigidbodyConstraints z) {
    return {hasConstraint(c, x) ? 0.f : 1.f, hasConstraint(c, y) ? 0.f : 1.f,
            hasConstraint(c, z) ? 0.f : 1.f};
}
}  // namespace

glm::vec3 linearFreedom(RigidbodyConstraints c) {
    using C = RigidbodyConstraints;
    return freedom(c, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ);
}

glm::vec3 angularFreedom(RigidbodyConstraints c) {
    using C = RigidbodyConstraints;
    return freedom(c, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ);
}

// Reads the velocities through the getters, because the other's fields are not updated while it
// has a body. Neither body_ nor pendingForce_ is copied.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other),
      mass(other.mass),
      isKinematic(other.isKinematic),
      useGravity(other.useGravity),
      constraints(other.constraints),
      velocity_(other.velocity()),
      angularVelocity_(other.angularVelocity()) {}

Rigidbody::~Rigidbody() {
    if (body_) body_->forgetRigidbody(*this);
}

glm::vec3 Rigidbody::velocity() const {
    return body_ ? body_->velocity() : velocity_;
}

void Rigidbody::setVelocity(const glm::vec3& v) {
    const glm::vec3 allowed = v * linearFreedom(constraints);
    if (body_)
        body_->setVelocity(allowed);
    else
        velocity_ = allowed;
}

glm::vec3 Rigidbody::angularVelocity() const {
    return body_ ? body_->angularVelocity() : angularVelocity_;
}

void Rigidbody::setAngularVelocity(const glm::vec3& w) {
    const glm::vec3 allowed = w * angularFreedom(constraints);
    if (body_)
        body_->setAngularVelocity(allowed);
    else
        angularVelocity_ = allowed;
}

void Rigidbody::addForce(const glm::vec3& force, ForceMode mode) {
    if (isKinematic) return;
    // With mass 2, an Acceleration of 6 gathers a force of 12, while an Impulse of 6 adds 3 to the
    // velocity.
    const float m = std::max(mass, kMinimumMass);
    switch (mode) {
        case ForceMode::Force:
            pendingForce_ += force;
            break;
        case ForceMode::Acceleration:
            pendingForce_ += force * m;
            break;
        case ForceMode::Impulse:
            // Going through setVelocity keeps frozen axes at zero.
            setVelocity(velocity() + force / m);
            break;
        case ForceMode::VelocityChange:
            setVelocity(velocity() + force);
            break;
    }
}

void Rigidbody::onEnable() {
    PhysicsWorld* world = engine().findSystem<PhysicsWorld>();
    if (!world) {
        log::error("Rigidbody on '" + name() + "' has no PhysicsWorld to join");
        return;
    }
    world->scene_->rigidbodyAdded(*this);
}

void Rigidbody::onDisable() {
    // Force gathered before disabling must not act after the component is enabled again.
    pendingForce_ = glm::vec3(0.f);
    if (PhysicsWorld* world = engine().findSystem<PhysicsWorld>())
        world->scene_->rigidbodyRemoved(*this);
}

}  // namespace qb
