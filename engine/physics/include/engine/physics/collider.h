#pragma once
// Collider: the 3D shape of an object for the physics world (PhysicsWorld). Concrete shapes are
// BoxCollider, SphereCollider and CapsuleCollider.
//
// - A collider joins the world while it is enabled and its object is active, and leaves it
//   (ending its contacts, see PhysicsWorld) when disabled, deactivated or destroyed.
// - Its pose is the object's world pose; `center` and the shape's sizes are in the object's
//   local space and follow its scale. Changes to any field take effect at the next physics step
//   (or ray cast).
// - Without a Rigidbody on the object or above it the collider is static; moving its object
//   still moves it. A Rigidbody simulates the first collider on its own object; other colliders
//   attached to it (later ones on the same object, or on objects below it) are carried along as
//   kinematic parts of it and never collide with each other or with the simulated one.
// - Contact hooks (onTriggerEnter... onCollisionExit) go to every active, enabled component of
//   the collider's object, with the other collider as argument.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/physics/collider_field.h"

namespace qb {

class Rigidbody;
struct Bounds;

namespace physics {
class BulletScene;
class ColliderBody;
}  // namespace physics

// A collider's shape in world units (object scale applied), as the physics world builds it.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    // Box: half-extents. Sphere: x is the radius. Capsule: x is the radius, y half the length
    // of the straight part between the caps.
    glm::vec3 dimensions{0.5f};
    int axis = 1;  // capsule: 0, 1 or 2 for the local x, y or z axis
    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
  public:
    ColliderField<glm::vec3> center{glm::vec3(0.f)};  // local offset of the shape from the origin
    ColliderField<bool> isTrigger{false};             // a trigger reports overlaps, never blocks

    Collider() = default;
    // Copies the fields; the copy joins the world on its own when it wakes.
    Collider(const Collider& other);
    ~Collider() override;

    // The nearest enabled Rigidbody on this object or above it; null for a static collider.
    Rigidbody* attachedRigidbody() const;

    // Sizes the collider (and its centre) to the local bounds of the mesh of the MeshRenderer on
    // this object. False, with a warning in the log, when there is no such mesh.
    bool fitToMesh();

    void onEnable() override;
    void onDisable() override;

  private:
    friend class physics::BulletScene;
    friend class physics::ColliderBody;
    // The shape with the object's scale applied (whatever its signs).
    virtual ColliderShape shapeFor(const glm::vec3& scale) const = 0;
    virtual void fitTo(const Bounds& local) = 0;  // sizes only; the centre is set by fitToMesh

    physics::ColliderBody* body_ = nullptr;  // while in the world
};

}  // namespace qb
