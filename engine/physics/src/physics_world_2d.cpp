/*
 * Runs 2D physics through one owned Box2D scene, with gravity kept only in the Box2D world itself.
 */
#include "engine/physics/physics_world_2d.h"

#include "box2d_scene.h"

namespace qb {

PhysicsWorld2D::PhysicsWorld2D() : scene_(std::make_unique<physics::Box2DScene>()) {}
PhysicsWorld2D::~PhysicsWorld2D() = default;

glm::vec2 PhysicsWorld2D::gravity() const {
    const b2Vec2 g = scene_->world().GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld2D::setGravity(const glm::vec2& gravity) {
    scene_->world().SetGravity(b2Vec2(gravity.x, gravity.y));
}

void PhysicsWorld2D::fixedStep(Engine&, float stepSeconds) {
    scene_->step(stepSeconds);
}

void PhysicsWorld2D::sceneUnloading(Engine&, Scene&) {
    // The Box2D world outlives the unloaded scene, so a gravity set during it would otherwise
    // carry over.
    setGravity(defaultGravity());
}

}  // namespace qb
