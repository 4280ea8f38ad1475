#include "game/level/hero_fall.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"

namespace quibbo {

namespace {
constexpr int kMinStepsInFlight = 3;   // a throw must leave the table before it can land
constexpr float kLandedSpeed = 0.05f;  // m/s: below this vertical speed a flyer has landed

}  // namespace

void HeroFall::start() {
    body_ = getComponent<qb::Rigidbody>();
    hero_ = getComponent<Quibbo>();
}

bool HeroFall::letGo() {
    // A roll turns the body by script; a push in the middle of one would tear it off its edge.
    if (!body_ || (hero_ && hero_->rolling)) return false;
    flying_ = true;
    stepsFlown_ = 0;
    body_->isKinematic = false;
    body_->constraints = qb::RigidbodyConstraints::FreezeRotation;
    return true;
}

std::optional<float> HeroFall::tableTopBelow() const {
    auto* world = engine().findSystem<qb::PhysicsWorld>();
    if (!world) return std::nullopt;
    const auto hit = world->raycast(transform().position(), {0.f, -1.f, 0.f}, supportDistance,
                                    qb::QueryTriggers::Ignore);
    return hit ? std::optional<float>(hit->point.y) : std::nullopt;
}

// Back onto the grid after a flight: the nearest cell centre, standing on the table top as
// after a roll (its rotation was frozen in the air, so it is still on a quarter turn).
void HeroFall::settle(float tableTop) {
    flying_ = false;
    body_->isKinematic = true;
    body_->setVelocity(glm::vec3(0.f));
    body_->setAngularVelocity(glm::vec3(0.f));
    const glm::vec3 p = transform().position();
    const float halfHeight = hero_ ? hero_->bounds.extents().y : 0.5f;
    transform().setPosition({std::round(p.x), tableTop + halfHeight, std::round(p.z)});
}

void HeroFall::fixedUpdate() {
    if (!body_ || (hero_ && hero_->rolling)) return;
    if (flying_) {
        ++stepsFlown_;
        const std::optional<float> top = tableTopBelow();
        if (stepsFlown_ >= kMinStepsInFlight && top && std::abs(body_->velocity().y) < kLandedSpeed)
            settle(*top);
        return;
    }
    const bool supported = tableTopBelow().has_value();
    if (!supported && body_->isKinematic) {
        // Straight down: the roll's motion is not carried into the fall, and a spinning block
        // could wedge itself across a hole it fits through.
        body_->setVelocity(glm::vec3(0.f));
        body_->setAngularVelocity(glm::vec3(0.f));
        body_->constraints = qb::RigidbodyConstraints::FreezeRotation;
    }
    body_->isKinematic = supported;
}

}  // namespace quibbo
