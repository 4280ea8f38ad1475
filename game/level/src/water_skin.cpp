/*
 * Makes a splash where a ray cast straight up from this object hits, whenever something enters its
 * trigger; no hit means no splash.
 */
#include "game/level/water_skin.h"

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"

namespace quibbo {

void WaterSkin::onTriggerEnter(qb::Collider&) {
    auto* world = engine().findSystem<qb::PhysicsWorld>();
    if (!world || !dropInWaterEffect) return;
    const auto hit = world->raycast(transform().position(), {0.f, 1.f, 0.f});
    if (!hit) return;
    qb::GameObject& splash =
        engine().instantiate(*dropInWaterEffect, hit->point, glm::quat(1.f, 0.f, 0.f, 0.f));
    // As a child, the splash follows this object.
    splash.transform().setParent(&transform(), true);
}

}  // namespace quibbo
