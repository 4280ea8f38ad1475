#include "game/level/hero_fall.h"

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"

namespace quibbo {

void HeroFall::start() {
    body_ = getComponent<qb::Rigidbody>();
    hero_ = getComponent<Quibbo>();
}

void HeroFall::fixedUpdate() {
    if (!body_ || (hero_ && hero_->rolling)) return;
    auto* world = engine().findSystem<qb::PhysicsWorld>();
    if (!world) return;
    const bool overTable = world
                               ->raycast(transform().position(), {0.f, -1.f, 0.f}, supportDistance,
                                         qb::QueryTriggers::Ignore)
                               .has_value();
    body_->isKinematic = overTable;
}

}  // namespace quibbo
