/*
 * Drives 3D physics through one Bullet scene that this object owns: gravity, raycasts and fixed
 * steps are passed on to it, with gravity converted between glm and Bullet on the way.
 */
#include "engine/physics/physics_world.h"

#include "bullet_convert.h"
#include "bullet_scene.h"

namespace qb {

PhysicsWorld::PhysicsWorld() : scene_(std::make_unique<physics::BulletScene>()) {}
PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::gravity() const {
    return physics::toGlm(scene_->world().getGravity());
}

void PhysicsWorld::setGravity(const glm::vec3& gravity) {
    scene_->world().setGravity(physics::toBullet(gravity));
}

std::optional<RaycastHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, QueryTriggers triggers) {
    return scene_->raycast(origin, direction, maxDistance, triggers);
}

void PhysicsWorld::fixedStep(Engine&, float stepSeconds) {
    scene_->step(stepSeconds);
}

void PhysicsWorld::sceneUnloading(Engine&, Scene& scene) {
    // The pairs end without hooks, as their colliders go away with the scene. The Bullet world
    // stays, so gravity must be put back by hand.
    scene_->contacts().drop(scene);
    setGravity(defaultGravity());
}

}  // namespace qb
