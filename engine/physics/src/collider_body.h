#pragma once
// ColliderBody: the Bullet body of one collider while it is in the world. It is built lazily
// (at the next step or query) and rebuilt whenever its plan changes; between steps it follows
// its transform, and a dynamic one writes its pose back after each step. It watches its
// transform, so that the scene visits a static body only after something changed.

#include <cstdint>
#include <memory>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <glm/gtc/quaternion.hpp>

#include "body_plan.h"
#include "engine/core/ref.h"
#include "engine/core/transform_watch.h"
#include "engine/physics/rigidbody.h"

class btDiscreteDynamicsWorld;

namespace qb::physics {

class BulletScene;

class ColliderBody final : private TransformWatch {
  public:
    ColliderBody(BulletScene& scene, Collider& collider, std::uint64_t joined);
    ~ColliderBody();  // leaves the Bullet world; a driven Rigidbody keeps its velocities
    ColliderBody(const ColliderBody&) = delete;
    ColliderBody& operator=(const ColliderBody&) = delete;

    BulletScene& scene() const { return *scene_; }
    Collider& collider() const { return *collider_; }
    const BodyPlan& plan() const { return plan_; }
    std::uint64_t joined() const { return joined_; }  // rank among all joins to the world
    btRigidBody* bullet() const { return body_.get(); }
    // Simulated by the Rigidbody on its own object (dynamic or kinematic).
    bool drivesRigidbody() const { return static_cast<bool>(driven_.handle()); }
    // The collider's object is alive and the collider enabled: it may touch and be hit.
    bool live() const;
    // Built as a static body: until its transform changes, a collider field is written or its
    // attachment may have changed, update() would change nothing.
    bool builtStatic() const { return body_ && plan_.role == BodyRole::Static; }
    // A rigid body came or went on this object or above it, or a collider on this object: the
    // next update looks again for the Rigidbody that carries this collider.
    void attachmentMayHaveChanged() { attachmentStale_ = true; }
    // A collider field was written, perhaps this collider's: the next update compares its
    // settings with the body's (it must also be listed as changed).
    void settingsMayHaveChanged() { settingsStale_ = true; }

    // Brings the body up to date with the collider, its attachment and, when listed as
    // changed, its transform. A query also refreshes the broadphase box of a teleported body,
    // which a step does by itself.
    void update(bool forQuery);
    // Hands the driven Rigidbody's pushes to Bullet for the coming step (dynamic bodies only).
    void applyPendingForce();
    // After a step: the dynamic body's pose goes to the transform.
    void writeBack();
    // The Rigidbody is going away: no reference to it may remain. True when it carried this
    // collider, which must then look for another.
    bool forgetRigidbody(const Rigidbody& rigidbody);

    // The scene's own bookkeeping: the body's place among its bodies, and the visit lists it
    // is on.
    struct Listing {
        std::size_t slot = 0;
        bool changed = false;    // on the list of bodies to visit at the next step or query
        bool everyStep = false;  // not built static: visited at every step
    };
    Listing listing;

    // Velocities, for the driven Rigidbody.
    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(const glm::vec3& w);

  private:
    struct Dynamics {
        float mass = 0.f;
        bool useGravity = true;
        RigidbodyConstraints constraints = RigidbodyConstraints::None;
        bool operator==(const Dynamics&) const = default;
    };
    void transformChanged(TransformChange change) override;
    void resolveAttachment();
    BodyPlan planNow(const glm::vec3& scale) const;
    BodyRole roleWith(const Rigidbody& rigidbody) const;
    bool attachmentHolds() const;
    bool settingsHold(const glm::vec3& scale) const;
    void follow(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale,
                bool forQuery);
    void rebuild(const BodyPlan& plan, const glm::vec3& position, const glm::quat& rotation);
    void removeFromWorld();
    void releaseRigidbody();  // the driven Rigidbody keeps the body's velocities
    void applyDynamics(const Dynamics& dynamics);
    Dynamics dynamicsNow() const;
    void syncDynamics();  // a dynamic body takes the Rigidbody's mass, gravity and constraints
    void teleport(const glm::vec3& position, const glm::quat& rotation, bool forQuery);

    BulletScene* scene_;
    Collider* collider_;
    Transform* transform_;  // the collider's, kept at hand: it is read at every step
    std::uint64_t joined_;
    // Attachment, re-resolved when rigid bodies or colliders come and go or a parent changes.
    Ref<Rigidbody> rigidbody_;
    bool simulates_ = false;  // rigidbody_ is on this object and simulates this collider
    Ref<Rigidbody> driven_;   // set while this body simulates rigidbody_ (on its own object)
    bool attachmentStale_ = true;
    bool settingsStale_ = false;
    // Built state, and the scale and centre it was planned for.
    BodyPlan plan_;
    glm::vec3 plannedScale_{0.f};
    glm::vec3 plannedCenter_{0.f};
    Dynamics dynamics_;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btRigidBody> body_;
    // The transform's pose at the last sync, to notice code moving it.
    glm::vec3 syncedPosition_{0.f};
    glm::quat syncedRotation_{1.f, 0.f, 0.f, 0.f};
};

}  // namespace qb::physics
