#pragma once
// Box2DScene: the Box2D world behind PhysicsWorld2D and one body per object that has 2D
// colliders or a Rigidbody2D.

#include <memory>
#include <vector>

#include <box2d/b2_world.h>

#include "body_2d.h"

namespace qb::physics {

class Box2DScene {
  public:
    Box2DScene();
    Box2DScene(const Box2DScene&) = delete;
    Box2DScene& operator=(const Box2DScene&) = delete;

    b2World& world() { return world_; }

    // Colliders and rigid bodies joining and leaving (from their onEnable and onDisable).
    void add(Collider2D& collider);
    void remove(Collider2D& collider);
    void add(Rigidbody2D& rigidbody);
    void remove(Rigidbody2D& rigidbody);

    void step(float seconds);

  private:
    Body2D& bodyOf(GameObject& object);
    void dropIfEmpty(Body2D& body);

    b2World world_;
    std::vector<std::unique_ptr<Body2D>> bodies_;  // after the world: they leave it first
};

}  // namespace qb::physics
