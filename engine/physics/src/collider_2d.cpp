/*
 * Joins a 2D collider to the physics world's scene when it is enabled and takes it out when
 * disabled or destroyed.
 */
#include "engine/physics/collider_2d.h"

#include "box2d_scene.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world_2d.h"

namespace qb {

// The copy takes the settings but not body_, which belongs to the original's place in the world.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other), offset(other.offset), isTrigger(other.isTrigger) {}

// The world is looked up only while a body exists.
Collider2D::~Collider2D() {
    // Only reached with a body if the object was freed without its goodbyes.
    if (PhysicsWorld2D* world = body_ ? engine().findSystem<PhysicsWorld2D>() : nullptr)
        world->scene_->remove(*this);
}

void Collider2D::onEnable() {
    PhysicsWorld2D* world = engine().findSystem<PhysicsWorld2D>();
    if (!world) {
        log::error("Collider2D on '" + name() + "' has no PhysicsWorld2D to join");
        return;
    }
    world->scene_->add(*this);
}

void Collider2D::onDisable() {
    if (body_) engine().findSystem<PhysicsWorld2D>()->scene_->remove(*this);
}

}  // namespace qb
