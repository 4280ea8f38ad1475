// A collider's Bullet body. Sections: attachment and plan, building, following the transform,
// velocities.
#include "collider_body.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <btBulletDynamicsCommon.h>

#include "bullet_convert.h"
#include "bullet_scene.h"
#include "engine/core/game_object.h"

namespace qb::physics {

namespace {

template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

std::unique_ptr<btCollisionShape> makeShape(const ColliderShape& s) {
    switch (s.kind) {
        case ColliderShape::Kind::Box:
            return std::make_unique<btBoxShape>(toBullet(s.dimensions));
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(s.dimensions.x);
        case ColliderShape::Kind::Capsule: {
            // Bullet's height is the straight part between the caps' centres.
            const float radius = s.dimensions.x, straight = 2.f * s.dimensions.y;
            if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(radius, straight);
            if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, straight);
            return std::make_unique<btCapsuleShape>(radius, straight);
        }
    }
    return nullptr;
}

// The collider that a Rigidbody on this object simulates: its first enabled one.
const Collider* simulatedCollider(const GameObject& object) {
    for (const Collider* c : object.getComponents<Collider>())
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

}  // namespace

ColliderBody::ColliderBody(BulletScene& scene, Collider& collider, std::uint64_t joined)
    : scene_(&scene), collider_(&collider), transform_(&collider.transform()), joined_(joined) {
    transform_->addWatch(*this);
}

ColliderBody::~ColliderBody() {
    transform_->removeWatch(*this);
    removeFromWorld();
}

void ColliderBody::transformChanged(TransformChange change) {
    if (change == TransformChange::Parent) attachmentStale_ = true;
    scene_->noteChanged(*this);
}

bool ColliderBody::live() const {
    return collider_->isActiveAndEnabled() && !collider_->gameObject().destroyPending();
}

// ---- attachment and plan

void ColliderBody::resolveAttachment() {
    attachmentStale_ = false;
    Rigidbody* rb = collider_->attachedRigidbody();
    rigidbody_ = rb;
    simulates_ = rb && &rb->gameObject() == &collider_->gameObject() &&
                 simulatedCollider(rb->gameObject()) == collider_;
}

BodyPlan ColliderBody::planNow(const glm::vec3& scale) const {
    BodyPlan plan;
    plan.shape = collider_->shapeFor(scale);
    plan.offset = scale * collider_->center.get();
    plan.trigger = collider_->isTrigger;
    if (const Rigidbody* rb = rigidbody_.get()) {
        plan.simulatesRigidbody = simulates_;
        plan.role = roleWith(*rb);
        plan.group = rb->handle().index;
    }
    return plan;
}

BodyRole ColliderBody::roleWith(const Rigidbody& rb) const {
    return simulates_ && !rb.isKinematic ? BodyRole::Dynamic : BodyRole::Kinematic;
}

// Together the same answer as planNow(scale) == plan_, found cheaply: they run for every moving
// body at every step and almost always hold, so they compare inputs bit for bit where they
// can. The collider's own settings can only differ after a collider field write.
bool ColliderBody::attachmentHolds() const {
    if (!rigidbody_.handle()) return plan_.role == BodyRole::Static;
    const Rigidbody* rb = rigidbody_.get();
    return rb && rb->handle().index == plan_.group && simulates_ == plan_.simulatesRigidbody &&
           roleWith(*rb) == plan_.role;
}

bool ColliderBody::settingsHold(const glm::vec3& scale) const {
    return collider_->isTrigger == plan_.trigger &&
           sameBits(collider_->center.get(), plannedCenter_) &&
           sameBits(collider_->shapeFor(scale), plan_.shape);
}

// ---- building

void ColliderBody::releaseRigidbody() {
    if (Rigidbody* rb = driven_.get(); rb && rb->body_ == this) {
        rb->velocity_ = velocity();
        rb->angularVelocity_ = angularVelocity();
        rb->body_ = nullptr;
    }
    driven_ = nullptr;
}

void ColliderBody::removeFromWorld() {
    releaseRigidbody();
    if (body_) scene_->leave(*body_, plan_.role);
    body_.reset();
}

void ColliderBody::rebuild(const BodyPlan& plan, const glm::vec3& position,
                           const glm::quat& rotation) {
    removeFromWorld();
    if (!shape_ || !(plan.shape == plan_.shape)) shape_ = makeShape(plan.shape);
    plan_ = plan;

    btRigidBody::btRigidBodyConstructionInfo info(0.f, nullptr, shape_.get());
    info.m_startWorldTransform =
        btTransform(toBullet(rotation), toBullet(position + rotation * plan.offset));
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserPointer(this);
    int flags = body_->getCollisionFlags();
    if (plan.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // A kinematic body keeps the static flag its zero mass gave it, as Bullet means it to: the
    // world then leaves it out of the loops over bodies it integrates.
    if (plan.role == BodyRole::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body_->setCollisionFlags(flags);

    Rigidbody* rb = rigidbody_.get();
    if (plan.simulatesRigidbody) {
        driven_ = rb;
        rb->body_ = this;
    }
    if (plan.role == BodyRole::Dynamic) {
        applyDynamics(dynamicsNow());
        body_->setLinearVelocity(toBullet(rb->velocity_));
        body_->setAngularVelocity(toBullet(rb->angularVelocity_));
    }
    scene_->join(*body_, plan.role);
    // After adding: the world puts static bodies to sleep, and moving ones must never sleep.
    if (plan.role != BodyRole::Static) body_->forceActivationState(DISABLE_DEACTIVATION);
    syncedPosition_ = position;
    syncedRotation_ = rotation;
}

ColliderBody::Dynamics ColliderBody::dynamicsNow() const {
    const Rigidbody& rb = *driven_.get();
    return {std::max(rb.mass, Rigidbody::kMinimumMass), rb.useGravity, rb.constraints};
}

void ColliderBody::applyDynamics(const Dynamics& d) {
    btVector3 inertia(0.f, 0.f, 0.f);
    shape_->calculateLocalInertia(d.mass, inertia);
    body_->setMassProps(d.mass, inertia);
    body_->updateInertiaTensor();
    if (d.useGravity) {
        body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(scene_->world().getGravity());
    } else {
        body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0.f, 0.f, 0.f));
    }
    body_->setLinearFactor(toBullet(linearFreedom(d.constraints)));
    body_->setAngularFactor(toBullet(angularFreedom(d.constraints)));
    dynamics_ = d;
}

// ---- following the transform

void ColliderBody::syncDynamics() {
    if (plan_.role != BodyRole::Dynamic) return;
    const Dynamics d = dynamicsNow();
    if (!(d == dynamics_)) applyDynamics(d);
}

void ColliderBody::update(bool forQuery) {
    const Transform& t = *transform_;
    if (attachmentStale_) resolveAttachment();
    // A body visited at every step often stands still: then its pose needs no reading.
    if (body_ && !listing.changed && attachmentHolds()) {
        syncDynamics();
        return;
    }
    // Most objects sit at the top of the hierarchy, where the local pose is the world pose.
    if (!t.parent())
        follow(t.localPosition(), t.localRotation(), t.localScale(), forQuery);
    else
        follow(t.position(), t.rotation(), t.lossyScale(), forQuery);
}

void ColliderBody::follow(const glm::vec3& position, const glm::quat& rotation,
                          const glm::vec3& scale, bool forQuery) {
    const bool settingsStale = std::exchange(settingsStale_, false);
    if (!body_ || !sameBits(scale, plannedScale_) || !attachmentHolds() ||
        (settingsStale && !settingsHold(scale))) {
        plannedScale_ = scale;
        plannedCenter_ = collider_->center;
        const BodyPlan plan = planNow(scale);
        if (!body_ || !(plan == plan_)) {
            rebuild(plan, position, rotation);
            if (forQuery) scene_->world().updateSingleAabb(body_.get());
            return;
        }
    }
    syncDynamics();
    if (!sameBits(position, syncedPosition_) || !sameBits(rotation, syncedRotation_))
        teleport(position, rotation, forQuery);
}

void ColliderBody::teleport(const glm::vec3& position, const glm::quat& rotation, bool forQuery) {
    // Most moves are slides of an unturned, uncentred collider: keep what did not change.
    btTransform pose = body_->getWorldTransform();
    if (!sameBits(rotation, syncedRotation_)) pose.setRotation(toBullet(rotation));
    pose.setOrigin(
        toBullet(plan_.offset == glm::vec3(0.f) ? position : position + rotation * plan_.offset));
    body_->setWorldTransform(pose);
    // A kinematic body keeps its last stepped pose there: Bullet derives its velocity from it,
    // which is what lets it push.
    if (plan_.role != BodyRole::Kinematic) body_->setInterpolationWorldTransform(pose);
    // Sleeping static bodies are skipped when the step refreshes the broadphase.
    if (forQuery || plan_.role == BodyRole::Static) scene_->world().updateSingleAabb(body_.get());
    syncedPosition_ = position;
    syncedRotation_ = rotation;
}

void ColliderBody::applyPendingForce() {
    Rigidbody* rb = driven_.get();
    if (!rb) return;
    if (plan_.role == BodyRole::Dynamic) body_->applyCentralForce(toBullet(rb->pendingForce_));
    rb->pendingForce_ = glm::vec3(0.f);
}

void ColliderBody::writeBack() {
    if (plan_.role != BodyRole::Dynamic) return;
    const btTransform& pose = body_->getWorldTransform();
    const glm::quat rotation = toGlm(pose.getRotation());
    Transform& t = *transform_;
    t.setRotation(rotation);
    t.setPosition(toGlm(pose.getOrigin()) - rotation * plan_.offset);
    // What the transform holds after its own rounding, so that only real moves teleport.
    syncedPosition_ = t.position();
    syncedRotation_ = t.rotation();
}

bool ColliderBody::forgetRigidbody(const Rigidbody& rigidbody) {
    if (driven_.get() == &rigidbody) releaseRigidbody();
    if (rigidbody_.get() != &rigidbody) return false;
    rigidbody_ = nullptr;
    attachmentStale_ = true;
    return true;
}

// ---- velocities

glm::vec3 ColliderBody::velocity() const {
    return body_ ? toGlm(body_->getLinearVelocity()) : glm::vec3(0.f);
}
void ColliderBody::setVelocity(const glm::vec3& v) {
    if (body_) body_->setLinearVelocity(toBullet(v));
}
glm::vec3 ColliderBody::angularVelocity() const {
    return body_ ? toGlm(body_->getAngularVelocity()) : glm::vec3(0.f);
}
void ColliderBody::setAngularVelocity(const glm::vec3& w) {
    if (body_) body_->setAngularVelocity(toBullet(w));
}

}  // namespace qb::physics
