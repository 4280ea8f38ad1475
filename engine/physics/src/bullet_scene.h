#pragma once
// BulletScene: the Bullet world behind PhysicsWorld, the bodies of its colliders, the step and
// the queries.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "collider_body.h"
#include "contact_tracker.h"
#include "engine/physics/physics_world.h"

namespace qb::physics {

class BulletScene {
  public:
    BulletScene();
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    btDiscreteDynamicsWorld& world() { return *world_; }

    // Colliders and rigid bodies joining and leaving (from their onEnable and onDisable).
    void add(Collider& collider);
    // Ends the collider's contacts (with exit hooks when `notify`) and drops its body.
    void remove(Collider& collider, bool notify = true);
    void rigidbodyAdded(const Rigidbody& rigidbody);
    void rigidbodyRemoved(const Rigidbody& rigidbody);
    // The body's transform, or one above it, changed: it is visited at the next step or query.
    void noteChanged(ColliderBody& body);
    // A body joins and leaves Bullet's world. A static one joins its broadphase alone: Bullet's
    // step walks every body on its list at every step (to save kinematic state, refresh boxes,
    // mark islands), and a still table has nothing for any of those walks, only contacts.
    void join(btRigidBody& body, BodyRole role);
    void leave(btRigidBody& body, BodyRole role);

    void step(float seconds);
    std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance, QueryTriggers triggers);
    ContactTracker& contacts() { return contacts_; }

  private:
    // Brings every body up to date with its collider before a step or a query, visiting only
    // the bodies that changed and, before a step, those that are not static.
    void prepare(bool forQuery);
    void visit(ColliderBody& body, bool forQuery);
    // The colliders on the object, other than `except`, may be carried differently now.
    void attachmentsChangedOn(const GameObject& object, const Collider* except = nullptr);
    // Fills touching_ from the step's trigger overlaps and solid contacts.
    void collectTouching();
    // After a step: rebuilds the still bodies' broadphase tree once they changed enough.
    void rebalanceStill();

    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };
    // Bullet's contact and pair pools, sized for a level rather than Bullet's 4096 of each
    // (which every world wrote through when made: 4 MiB and a millisecond at start-up); a
    // busier moment takes more from the heap, as Bullet does whenever a pool runs out.
    static btDefaultCollisionConstructionInfo poolSizes();

    // Solid pairs get Bullet's contact points; a pair with a trigger is only tested for overlap
    // and, when it overlaps, noted in `overlaps`.
    struct Dispatcher : btCollisionDispatcher {
        explicit Dispatcher(btCollisionConfiguration* configuration);
        static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                 const btDispatcherInfo& info);
        std::vector<std::pair<const ColliderBody*, const ColliderBody*>> overlaps;
    };

    btDefaultCollisionConfiguration configuration_{poolSizes()};
    Dispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    PairFilter filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    // After the world: bodies leave it before it goes.
    std::vector<std::unique_ptr<ColliderBody>> bodies_;
    std::vector<ColliderBody*> changed_;    // to visit at the next step or query
    std::vector<ColliderBody*> everyStep_;  // not built static: visited at every step
    // Collider field writes that the last preparation saw: any new one means visiting all.
    std::uint64_t preparedFieldWrites_ = 0;
    std::uint64_t joins_ = 0;
    ContactTracker contacts_;
    std::vector<ContactPair> touching_;
    std::vector<ColliderBody*> dynamic_;  // the dynamic bodies of the step under way
    int stillChanges_ = 0;                // static bodies joined or left since the last rebalance
    int stepsSinceStillChange_ = 0;       // steps since the last of those
};

}  // namespace qb::physics
