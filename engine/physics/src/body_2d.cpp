// One object's Box2D body. Sections: membership, fixtures, settings and pose, velocities.
#include "body_2d.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/core/game_object.h"

namespace qb::physics {

namespace {

b2Vec2 toBox2D(const glm::vec2& v) {
    return {v.x, v.y};
}

// The turn about z of a rotation: the angle of its image of the x axis in the x-y plane.
float turnAboutZ(const glm::quat& q) {
    // A quarter turn about z sends the x axis to (0, 1, 0), and atan2(1, 0) gives π/2. A turn
    // about x alone leaves the axis where it is and gives 0.
    const glm::vec3 x = q * glm::vec3(1.f, 0.f, 0.f);
    return std::atan2(x.y, x.x);
}

}  // namespace

Body2D::Body2D(b2World& world, GameObject& object) : world_(&world), object_(&object) {
    const Transform& t = object.transform();
    b2BodyDef def;
    // Static until update() applies the Rigidbody2D's settings; applied_ starts out static too, so
    // the two agree.
    def.type = b2_staticBody;
    def.allowSleep = false;
    syncedPosition_ = t.position();
    syncedRotation_ = t.rotation();
    def.position.Set(syncedPosition_.x, syncedPosition_.y);
    def.angle = turnAboutZ(syncedRotation_);
    body_ = world.CreateBody(&def);
}

Body2D::~Body2D() {
    for (Part& part : parts_) part.collider->body_ = nullptr;
    // Reads the velocities out of the Box2D body, so it has to come before DestroyBody.
    if (rigidbody_) detach(*rigidbody_);
    world_->DestroyBody(body_);
}

// ---- membership

void Body2D::attach(Collider2D& collider) {
    // No fixtures yet: built is false, so the next update() makes them.
    parts_.push_back({&collider, {}, {}, false, false});
    collider.body_ = this;
}

void Body2D::detach(Collider2D& collider) {
    auto it = std::find_if(parts_.begin(), parts_.end(),
                           [&](const Part& p) { return p.collider == &collider; });
    if (it == parts_.end()) return;
    clear(*it);
    parts_.erase(it);
    collider.body_ = nullptr;
    // Destroying a fixture makes Box2D recompute a dynamic body's mass from density, so the next
    // update() has to put the requested mass back.
    massStale_ = true;
}

void Body2D::attach(Rigidbody2D& rigidbody) {
    rigidbody_ = &rigidbody;
    rigidbody.body_ = this;
    // Box2D ignores velocities set on a static body, which this one may still be until update()
    // has applied its type. Until then the values stay in the Rigidbody2D.
    velocitiesPending_ = true;
}

void Body2D::detach(Rigidbody2D& rigidbody) {
    // Read while rigidbody_ is still set: velocities that have not reached the body yet then come
    // from the Rigidbody2D itself, not from Box2D.
    rigidbody.velocity_ = velocity();
    rigidbody.angularVelocity_ = angularVelocity();
    rigidbody.body_ = nullptr;
    rigidbody_ = nullptr;
}

// ---- fixtures

void Body2D::clear(Part& part) {
    for (b2Fixture* f : part.fixtures) body_->DestroyFixture(f);
    part.fixtures.clear();
}

void Body2D::build(Part& part, const ColliderShape2D& shape) {
    clear(part);
    // update() compares against the shape and trigger flag recorded here to decide on a rebuild.
    part.shape = shape;
    part.trigger = part.collider->isTrigger;
    part.built = true;
    massStale_ = true;
    b2FixtureDef def;
    def.density = 1.f;
    def.isSensor = part.trigger;
    // CreateFixture clones the shape, so the local one passed in may go out of scope afterwards.
    auto add = [&](const b2Shape& s) {
        def.shape = &s;
        part.fixtures.push_back(body_->CreateFixture(&def));
    };
    switch (shape.kind) {
        case ColliderShape2D::Kind::Circle: {
            b2CircleShape circle;
            circle.m_p = toBox2D(shape.offset);
            circle.m_radius = shape.radius;
            add(circle);
            break;
        }
        case ColliderShape2D::Kind::Box: {
            // Box2D turns a box thinner than its tolerance into a unit one: keep it thin instead.
            const glm::vec2 half = glm::max(shape.halfSize, glm::vec2(b2_linearSlop));
            b2PolygonShape box;
            box.SetAsBox(half.x, half.y, toBox2D(shape.offset), 0.f);
            add(box);
            break;
        }
        case ColliderShape2D::Kind::Edge:
            // Three points make two edges; one point or none makes no fixture.
            for (std::size_t i = 1; i < shape.points.size(); ++i) {
                b2EdgeShape edge;
                edge.SetTwoSided(toBox2D(shape.points[i - 1] + shape.offset),
                                 toBox2D(shape.points[i] + shape.offset));
                add(edge);
            }
            break;
    }
}

// ---- settings and pose

Body2D::Settings Body2D::settingsNow() const {
    if (!rigidbody_) return {};
    // Indexed by RigidbodyType2D, so the order has to match that enum.
    static constexpr b2BodyType kTypes[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};
    return {kTypes[static_cast<int>(rigidbody_->bodyType)], rigidbody_->gravityScale,
            std::max(rigidbody_->mass, Rigidbody2D::kMinimumMass)};
}

void Body2D::applyMass() {
    massStale_ = false;
    // A later change to dynamic marks the mass stale again, so returning early loses nothing.
    if (applied_.type != b2_dynamicBody) return;
    // Starts again from the fixtures at density 1. A 2 by 1 box then has mass 2; if 6 is asked
    // for, its inertia is multiplied by 3. Fixtures without mass leave nothing to divide by, so
    // the inertia becomes 0 and contacts do not turn the body.
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    // Keep the fixtures' shape of inertia, at the mass the Rigidbody2D asks for.
    data.I = data.mass > 0.f ? data.I * applied_.mass / data.mass : 0.f;
    data.mass = applied_.mass;
    body_->SetMassData(&data);
}

// The order matters: the mass is worked out from finished fixtures and the applied type, and
// velocities only take hold once the body is no longer static.
void Body2D::update() {
    const glm::vec2 scale = glm::vec2(object_->transform().lossyScale());
    for (Part& part : parts_) {
        const ColliderShape2D shape = part.collider->shapeFor(scale);
        if (!part.built || !(shape == part.shape) || part.trigger != part.collider->isTrigger)
            build(part, shape);
    }
    const Settings settings = settingsNow();
    if (!(settings == applied_)) {
        if (settings.type != applied_.type) {
            body_->SetType(settings.type);
            massStale_ = true;
        }
        body_->SetGravityScale(settings.gravityScale);
        if (settings.mass != applied_.mass) massStale_ = true;
        applied_ = settings;
    }
    if (massStale_) applyMass();
    if (velocitiesPending_ && rigidbody_) {
        body_->SetLinearVelocity(toBox2D(rigidbody_->velocity_));
        body_->SetAngularVelocity(glm::radians(rigidbody_->angularVelocity_));
        velocitiesPending_ = false;
    }
    const Transform& t = object_->transform();
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    // writeBack() stores the pose it wrote, so a difference here means that something else moved
    // the transform. SetTransform leaves the velocities alone, so the body carries on from the new
    // place.
    if (position != syncedPosition_ || rotation != syncedRotation_) {
        body_->SetTransform(b2Vec2(position.x, position.y), turnAboutZ(rotation));
        syncedPosition_ = position;
        syncedRotation_ = rotation;
    }
}

void Body2D::writeBack() {
    if (applied_.type == b2_staticBody) return;
    Transform& t = object_->transform();
    const b2Vec2 p = body_->GetPosition();
    t.setRotation(glm::angleAxis(body_->GetAngle(), glm::vec3(0.f, 0.f, 1.f)));
    t.setPosition({p.x, p.y, t.position().z});
    // Read back from the transform rather than copied from Box2D: the test in update() is exact,
    // and a value that returned slightly rounded would look like a move.
    syncedPosition_ = t.position();
    syncedRotation_ = t.rotation();
}

// ---- velocities

glm::vec2 Body2D::velocity() const {
    if (velocitiesPending_ && rigidbody_) return rigidbody_->velocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Body2D::setVelocity(const glm::vec2& v) {
    // While pending, the kept value has to change too, or the next update() would overwrite the
    // new velocity with the old one.
    if (velocitiesPending_ && rigidbody_) rigidbody_->velocity_ = v;
    body_->SetLinearVelocity(toBox2D(v));
}

float Body2D::angularVelocity() const {
    if (velocitiesPending_ && rigidbody_) return rigidbody_->angularVelocity_;
    return glm::degrees(body_->GetAngularVelocity());
}

void Body2D::setAngularVelocity(float degreesPerSecond) {
    if (velocitiesPending_ && rigidbody_) rigidbody_->angularVelocity_ = degreesPerSecond;
    body_->SetAngularVelocity(glm::radians(degreesPerSecond));
}

}  // namespace qb::physics
