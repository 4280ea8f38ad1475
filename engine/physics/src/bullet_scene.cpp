// The Bullet world. Sections: set-up, membership, the step, ray casts.
#include "bullet_scene.h"

#include <algorithm>
#include <cmath>

#include "bullet_convert.h"
#include "engine/core/game_object.h"
#include "shape_overlap.h"

namespace qb::physics {

namespace {

const ColliderBody& bodyOf(const btCollisionObject* object) {
    return *static_cast<const ColliderBody*>(object->getUserPointer());
}
const ColliderBody& bodyOf(const btBroadphaseProxy* proxy) {
    return bodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// The contact hooks that the components on the body's object override, together.
std::uint8_t contactHooksOf(const ColliderBody& body) {
    std::uint8_t hooks = 0;
    for (const auto& c : body.collider().gameObject().components()) hooks |= c->contactHooks();
    return hooks;
}

struct NearestHit : btCollisionWorld::ClosestRayResultCallback {
    NearestHit(const btVector3& from, const btVector3& to, bool withTriggers)
        : ClosestRayResultCallback(from, to), hitTriggers(withTriggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderBody& body = bodyOf(proxy);
        if (!body.live() || (!hitTriggers && body.plan().trigger)) return false;
        return ClosestRayResultCallback::needsCollision(proxy);
    }
    bool hitTriggers;
};

}  // namespace

// ---- set-up

bool BulletScene::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a,
                                                      btBroadphaseProxy* b) const {
    return shouldPair(bodyOf(a).plan(), bodyOf(b).plan());
}

BulletScene::Dispatcher::Dispatcher(btCollisionConfiguration* configuration)
    : btCollisionDispatcher(configuration) {
    setNearCallback(&Dispatcher::nearCallback);
}

// Bullet would keep contact points for a trigger pair too: work for nothing, and points that
// outlive the overlap by several steps.
void BulletScene::Dispatcher::nearCallback(btBroadphasePair& pair,
                                           btCollisionDispatcher& dispatcher,
                                           const btDispatcherInfo& info) {
    const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const ColliderBody& bodyA = bodyOf(&a);
    const ColliderBody& bodyB = bodyOf(&b);
    if (!bodyA.plan().trigger && !bodyB.plan().trigger) {
        defaultNearCallback(pair, dispatcher, info);
        return;
    }
    if (dispatcher.needsCollision(&a, &b) && shapesOverlap(a, b))
        static_cast<Dispatcher&>(dispatcher).overlaps.emplace_back(&bodyA, &bodyB);
}

btDefaultCollisionConstructionInfo BulletScene::poolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

BulletScene::BulletScene()
    : world_(std::make_unique<btDiscreteDynamicsWorld>(&dispatcher_, &broadphase_, &solver_,
                                                       &configuration_)) {
    world_->getPairCache()->setOverlapFilterCallback(&filter_);
    // Static bodies sleep; the one that code moves refreshes its own box (see ColliderBody).
    world_->setForceUpdateAllAabbs(false);
    world_->setGravity(toBullet(PhysicsWorld::defaultGravity()));
}

BulletScene::~BulletScene() {
    for (auto& body : bodies_) body->collider().body_ = nullptr;
}

// ---- membership

void BulletScene::add(Collider& collider) {
    auto& body = *bodies_.emplace_back(std::make_unique<ColliderBody>(*this, collider, ++joins_));
    body.listing.slot = bodies_.size() - 1;
    collider.body_ = &body;
    noteChanged(body);
    // The Rigidbody here may simulate another collider now.
    attachmentsChangedOn(collider.gameObject(), &collider);
}

void BulletScene::remove(Collider& collider, bool notify) {
    ColliderBody* body = collider.body_;
    if (!body) return;
    collider.body_ = nullptr;
    if (body->listing.changed) std::erase(changed_, body);
    if (body->listing.everyStep) std::erase(everyStep_, body);
    const std::size_t slot = body->listing.slot;
    std::swap(bodies_[slot], bodies_.back());
    bodies_[slot]->listing.slot = slot;
    bodies_.pop_back();
    attachmentsChangedOn(collider.gameObject(), &collider);
    // Last: the exits run hooks, which may come back here.
    contacts_.end(collider, notify);
}

void BulletScene::attachmentsChangedOn(const GameObject& object, const Collider* except) {
    for (Collider* c : object.getComponents<Collider>()) {
        if (c == except || !c->body_) continue;
        c->body_->attachmentMayHaveChanged();
        noteChanged(*c->body_);
    }
}

// A Rigidbody carries the colliders on its object and below it.
void BulletScene::rigidbodyAdded(const Rigidbody& rigidbody) {
    std::vector<const Transform*> pending{&rigidbody.transform()};
    while (!pending.empty()) {
        const Transform* t = pending.back();
        pending.pop_back();
        attachmentsChangedOn(t->gameObject());
        pending.insert(pending.end(), t->children().begin(), t->children().end());
    }
}

void BulletScene::rigidbodyRemoved(const Rigidbody& rigidbody) {
    for (auto& body : bodies_)
        if (body->forgetRigidbody(rigidbody)) noteChanged(*body);
}

// What btDiscreteDynamicsWorld::addRigidBody and removeRigidBody do for a static body, less its
// place on the world's list: the same filter, the same sleep, the same broadphase proxy (its box
// unpadded, as Bullet makes it), and the island marks Bullet's step would give it.
void BulletScene::join(btRigidBody& body, BodyRole role) {
    if (role != BodyRole::Static) {
        world_->addRigidBody(&body);
        return;
    }
    body.setActivationState(ISLAND_SLEEPING);
    btVector3 low, high;
    body.getCollisionShape()->getAabb(body.getWorldTransform(), low, high);
    body.setBroadphaseHandle(broadphase_.createProxy(
        low, high, body.getCollisionShape()->getShapeType(), &body, btBroadphaseProxy::StaticFilter,
        btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter, &dispatcher_));
    body.setIslandTag(-1);
    body.setCompanionId(-2);
    ++stillChanges_;
    stepsSinceStillChange_ = 0;
}

void BulletScene::leave(btRigidBody& body, BodyRole role) {
    if (role != BodyRole::Static) {
        world_->removeRigidBody(&body);
        return;
    }
    if (btBroadphaseProxy* proxy = body.getBroadphaseHandle()) {
        broadphase_.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &dispatcher_);
        broadphase_.destroyProxy(proxy, &dispatcher_);
        body.setBroadphaseHandle(nullptr);
    }
    ++stillChanges_;
    stepsSinceStillChange_ = 0;
}

void BulletScene::noteChanged(ColliderBody& body) {
    if (body.listing.changed) return;
    body.listing.changed = true;
    changed_.push_back(&body);
}

// ---- the step

void BulletScene::visit(ColliderBody& body, bool forQuery) {
    body.update(forQuery);
    if (forQuery || !body.drivesRigidbody()) return;
    body.applyPendingForce();
    if (body.plan().role == BodyRole::Dynamic) dynamic_.push_back(&body);
}

void BulletScene::prepare(bool forQuery) {
    if (!forQuery) dynamic_.clear();
    // Collider fields do not say whose they are: a write anywhere has every body looked at.
    if (const std::uint64_t writes = colliderFieldWrites(); writes != preparedFieldWrites_) {
        preparedFieldWrites_ = writes;
        for (auto& body : bodies_) {
            body->settingsMayHaveChanged();
            noteChanged(*body);
        }
    }
    // Updates run no hooks and move no transform, so neither list grows while it is walked.
    // A query needs only the bodies that changed: the rest stand where the last step or query
    // left them (a step moves dynamic ones in Bullet itself).
    for (std::size_t i = 0; !forQuery && i < everyStep_.size();) {
        ColliderBody& body = *everyStep_[i];
        visit(body, forQuery);
        if (!body.builtStatic()) {
            ++i;
            continue;
        }
        body.listing.everyStep = false;
        everyStep_[i] = everyStep_.back();
        everyStep_.pop_back();
    }
    for (ColliderBody* body : changed_) {
        if (forQuery || !body->listing.everyStep) {  // else visited above
            visit(*body, forQuery);
            if (!body->builtStatic() && !body->listing.everyStep) {
                body->listing.everyStep = true;
                everyStep_.push_back(body);
            }
        }
        body->listing.changed = false;
    }
    changed_.clear();
}

void BulletScene::step(float seconds) {
    prepare(false);
    dispatcher_.overlaps.clear();
    // One sub-step of exactly this length: Bullet's default would step 1/60 s instead.
    world_->stepSimulation(seconds, 1, seconds);
    // No hook runs during the step, so the bodies noted by prepare are all still there.
    for (ColliderBody* body : dynamic_) body->writeBack();
    touching_.clear();
    collectTouching();
    contacts_.update(touching_);
    rebalanceStill();
}

// Bullet files still bodies into their tree one at a time, in the order they came (a level's
// tiles row by row), and rebalances it only a little and only at first, though every moving
// body walks it at every step (88 x 88 tiles: 19.3 us a frame unbalanced, 17.7 balanced). Once
// the still bodies have settled there (Bullet moves a new one over within two steps) and
// changed by an eighth, the tree is rebuilt balanced.
void BulletScene::rebalanceStill() {
    btDbvt& still = broadphase_.m_sets[1];
    if (++stepsSinceStillChange_ < 2 || stillChanges_ <= still.m_leaves / 8) return;
    still.optimizeTopDown();
    stillChanges_ = 0;
}

// A pair that no component on either side hears of is not followed at all (most resting
// things), and a trigger pair queues stays only when a side listens for them.
void BulletScene::collectTouching() {
    auto note = [&](const ColliderBody& a, const ColliderBody& b, bool trigger) {
        // Hooks first: most pairs have none, and they are cheaper to read than liveness.
        const std::uint8_t hooks = contactHooksOf(a) | contactHooksOf(b);
        if (!hooks || !a.live() || !b.live()) return;
        touching_.push_back(makePair(a.collider(), a.joined(), b.collider(), b.joined(), trigger));
        touching_.back().stays = hooks & kTriggerStayHook;
    };
    for (const auto& [a, b] : dispatcher_.overlaps) note(*a, *b, true);
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() > 0)
            note(bodyOf(manifold.getBody0()), bodyOf(manifold.getBody1()), false);
    }
}

// ---- ray casts

std::optional<RaycastHit> BulletScene::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                               float maxDistance, QueryTriggers triggers) {
    const float length = glm::length(direction);
    if (!(length > 0.f) || !(maxDistance > 0.f)) return std::nullopt;
    prepare(true);
    // An unlimited ray ends just past the farthest corner of everything in the world, so that
    // Bullet's hit fraction keeps its precision.
    btVector3 low, high;
    broadphase_.getBroadphaseAabb(low, high);
    float reach = 0.f;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p((corner & 1) ? high.x() : low.x(), (corner & 2) ? high.y() : low.y(),
                          (corner & 4) ? high.z() : low.z());
        reach = std::max(reach, glm::length(p - origin));
    }
    const float distance = std::min(maxDistance, reach + 1.f);
    const glm::vec3 end = origin + direction / length * distance;

    NearestHit hit(toBullet(origin), toBullet(end), triggers == QueryTriggers::Hit);
    world_->rayTest(toBullet(origin), toBullet(end), hit);
    if (!hit.hasHit()) return std::nullopt;
    RaycastHit result;
    result.point = toGlm(hit.m_hitPointWorld);
    result.normal = toGlm(hit.m_hitNormalWorld);
    result.distance = hit.m_closestHitFraction * distance;
    result.collider = &bodyOf(hit.m_collisionObject).collider();
    return result;
}

}  // namespace qb::physics
