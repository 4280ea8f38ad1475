/*
 * Keeps one Body2D per object, made when the object's first 2D component joins and destroyed when
 * its last one leaves. Joining only attaches the component; its fixtures and settings reach Box2D
 * at the start of the next step.
 */
#include "box2d_scene.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/physics_world_2d.h"

namespace qb::physics {

namespace {
// Box2D's usual iteration counts.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
}  // namespace

Box2DScene::Box2DScene()
    : world_(b2Vec2(PhysicsWorld2D::defaultGravity().x, PhysicsWorld2D::defaultGravity().y)) {}

Body2D& Box2DScene::bodyOf(GameObject& object) {
    for (auto& body : bodies_)
        if (&body->object() == &object) return *body;
    bodies_.push_back(std::make_unique<Body2D>(world_, object));
    return *bodies_.back();
}

void Box2DScene::dropIfEmpty(Body2D& body) {
    if (!body.empty()) return;
    std::erase_if(bodies_, [&](const auto& b) { return b.get() == &body; });
}

void Box2DScene::add(Collider2D& collider) {
    bodyOf(collider.gameObject()).attach(collider);
}

void Box2DScene::remove(Collider2D& collider) {
    // The pointer is copied first because detach() clears collider.body_, and the body is still
    // needed for the check that may destroy it.
    if (Body2D* body = collider.body_) {
        body->detach(collider);
        dropIfEmpty(*body);
    }
}

void Box2DScene::add(Rigidbody2D& rigidbody) {
    bodyOf(rigidbody.gameObject()).attach(rigidbody);
}

void Box2DScene::remove(Rigidbody2D& rigidbody) {
    if (Body2D* body = rigidbody.body_) {
        body->detach(rigidbody);
        dropIfEmpty(*body);
    }
}

void Box2DScene::step(float seconds) {
    // Every body is brought up to date before the world advances, so contacts are solved between
    // current shapes and poses.
    for (auto& body : bodies_) body->update();
    world_.Step(seconds, kVelocityIterations, kPositionIterations);
    for (auto& body : bodies_) body->writeBack();
}

}  // namespace qb::physics
