/*
 * Holds a 2D body's velocities in the component's fields until body_ is set, then reads and writes
 * the body instead. Enabling adds the component to the PhysicsWorld2D's scene; without such a
 * world it logs an error and the fields stay in use.
 */
#include "engine/physics/rigidbody_2d.h"

#include "box2d_scene.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world_2d.h"

namespace qb {

// The getters supply the current velocities even when the other has a live body; body_ itself is
// not copied.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Behaviour(other),
      bodyType(other.bodyType),
      gravityScale(other.gravityScale),
      mass(other.mass),
      velocity_(other.velocity()),
      angularVelocity_(other.angularVelocity()) {}

Rigidbody2D::~Rigidbody2D() {
    // Only reached with a body if the object was freed without its goodbyes.
    if (PhysicsWorld2D* world = body_ ? engine().findSystem<PhysicsWorld2D>() : nullptr)
        world->scene_->remove(*this);
}

glm::vec2 Rigidbody2D::velocity() const {
    return body_ ? body_->velocity() : velocity_;
}

void Rigidbody2D::setVelocity(const glm::vec2& v) {
    if (body_)
        body_->setVelocity(v);
    else
        velocity_ = v;
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->angularVelocity() : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (body_)
        body_->setAngularVelocity(degreesPerSecond);
    else
        angularVelocity_ = degreesPerSecond;
}

void Rigidbody2D::onEnable() {
    PhysicsWorld2D* world = engine().findSystem<PhysicsWorld2D>();
    if (!world) {
        log::error("Rigidbody2D on '" + name() + "' has no PhysicsWorld2D to join");
        return;
    }
    world->scene_->add(*this);
}

void Rigidbody2D::onDisable() {
    // Without a world, onEnable returns before add, so body_ is tested before the world is looked
    // up and dereferenced.
    if (body_) engine().findSystem<PhysicsWorld2D>()->scene_->remove(*this);
}

}  // namespace qb
