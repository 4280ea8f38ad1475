#pragma once
// PhysicsWorld2D: 2D physics in the x-y plane, as an engine system next to the 3D one. Added
// with Engine::addSystem before any 2D collider or body wakes; found with findSystem.
//
// Each fixed step (after fixedUpdate): bodies whose fields or transforms changed are brought up
// to date (a moved transform teleports its body), the world advances by the step, and dynamic
// and kinematic bodies write their pose back (x, y and the turn about z; z is kept). There are
// no contact hooks in 2D. Loading a scene puts gravity back to its default.
//
// An object with 2D colliders and no Rigidbody2D is one static body; a Rigidbody2D makes its
// object's colliders one body of its type. Bodies never sleep.

#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/engine_system.h"

namespace qb {

class Collider2D;
class Rigidbody2D;

namespace physics {
class Box2DScene;
}

class PhysicsWorld2D : public EngineSystem {
  public:
    static glm::vec2 defaultGravity() { return {0.f, -9.81f}; }

    PhysicsWorld2D();
    ~PhysicsWorld2D() override;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    glm::vec2 gravity() const;
    void setGravity(const glm::vec2& gravity);

    void fixedStep(Engine& engine, float stepSeconds) override;
    void sceneUnloading(Engine& engine, Scene& scene) override;

  private:
    friend class Collider2D;
    friend class Rigidbody2D;
    std::unique_ptr<physics::Box2DScene> scene_;
};

}  // namespace qb
