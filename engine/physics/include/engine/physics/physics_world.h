#pragma once
// PhysicsWorld: the 3D physics of the running scene, as an engine system. The app (or a test)
// adds one with Engine::addSystem before any collider wakes; gameplay finds it with
// Engine::findSystem<PhysicsWorld>().
//
// Every fixed step (0.02 s of game time; none while the time scale is 0), after fixedUpdate:
//   1. colliders and rigid bodies whose fields, attachments or transforms changed since the last
//      step are brought up to date (a moved transform teleports its body);
//   2. the world advances by the step;
//   3. dynamic bodies write their pose back to their transforms;
//   4. contact hooks run: exits, then enters, then trigger stays.
// Contacts. A pair is reported when at least one side has a Rigidbody (kinematic included);
// two kinematic bodies, or a kinematic body and a static collider, report only a trigger pair.
// A trigger pair exists while the shapes really overlap: enter once, stay every following
// step, exit once. A collision pair (both solid) exists while they touch, Bullet counting a gap
// of under about 2 cm as touching: enter and exit.
// Bodies moved by the simulation find a new contact one step after they reach it.
// A collider that is disabled, or whose object is deactivated or destroyed, ends its pairs at
// once: the other side gets the exit, and nothing more is ever called on a dead object. Hooks
// may create, destroy, deactivate and move objects. Loading a scene drops the pairs of the old
// scene's colliders without hooks and puts gravity back to its default.

#include <limits>
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/engine_system.h"

namespace qb {

class Collider;
class Rigidbody;

namespace physics {
class BulletScene;
}

struct RaycastHit {
    glm::vec3 point{0.f};
    glm::vec3 normal{0.f};         // of the surface hit, towards the ray's origin
    float distance = 0.f;          // from the origin to the point
    Collider* collider = nullptr;  // valid for this frame
};

enum class QueryTriggers { Hit, Ignore };

class PhysicsWorld : public EngineSystem {
  public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();
    static glm::vec3 defaultGravity() { return {0.f, -9.81f, 0.f}; }

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    glm::vec3 gravity() const;
    void setGravity(const glm::vec3& gravity);

    // The nearest collider along the ray within maxDistance. A ray that starts inside a collider
    // does not hit that collider. No hit for a zero direction.
    std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = kUnlimited,
                                      QueryTriggers triggers = QueryTriggers::Hit);

    void fixedStep(Engine& engine, float stepSeconds) override;
    void sceneUnloading(Engine& engine, Scene& scene) override;

  private:
    friend class Collider;
    friend class Rigidbody;
    std::unique_ptr<physics::BulletScene> scene_;
};

}  // namespace qb
