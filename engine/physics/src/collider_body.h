#pragma once
// ColliderBody: the Bullet body of one collider while it is in the world. It is built lazily
// (at the next step or query) and rebuilt whenever its plan changes; between steps it follows
// its transform, and a dynamic one writes its pose back after each step.

#include <cstdint>
#include <memory>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <glm/gtc/quaternion.hpp>

#include "body_plan.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"

class btDiscreteDynamicsWorld;

namespace qb::physics {

class BulletScene;

class ColliderBody {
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
    // Built as a static body: while its transform's stamp stays at poseStamp(), and no collider
    // field is written and no attachment changes, update() would change nothing.
    bool builtStatic() const { return body_ && plan_.role == BodyRole::Static; }
    std::uint64_t poseStamp() const { return poseStamp_; }

    // Brings the body up to date with the collider, its attachment and its transform. A query
    // also refreshes the broadphase box of a teleported body, which a step does by itself.
    void update(std::uint64_t attachmentEpoch, bool forQuery);
    // Hands the driven Rigidbody's pushes to Bullet for the coming step (dynamic bodies only).
    void applyPendingForce();
    // After a step: the dynamic body's pose goes to the transform.
    void writeBack();
    // The Rigidbody is going away: no reference to it may remain.
    void forgetRigidbody(const Rigidbody& rigidbody);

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
    void resolveAttachment(std::uint64_t epoch);
    BodyPlan planNow(const glm::vec3& scale) const;
    BodyRole roleWith(const Rigidbody& rigidbody) const;
    bool planHolds(const glm::vec3& scale) const;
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
    // Attachment, re-resolved when rigid bodies or colliders come and go or the parent changes.
    Ref<Rigidbody> rigidbody_;
    bool simulates_ = false;  // rigidbody_ is on this object and simulates this collider
    Ref<Rigidbody> driven_;   // set while this body simulates rigidbody_ (on its own object)
    std::uint64_t attachmentEpoch_ = 0;
    const Transform* parentSeen_ = nullptr;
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
    std::uint64_t poseStamp_ = 0;  // the stamp of that pose (see Transform::changeStamp)
};

}  // namespace qb::physics
