#include "engine/physics/collider.h"

#include "bullet_scene.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"

namespace qb {

Collider::Collider(const Collider& other)
    : Component(other), center(other.center), isTrigger(other.isTrigger) {}

Collider::~Collider() {
    // Only reached with a body if the object was freed without its goodbyes: leave quietly,
    // as nothing of this collider but its base is left to show to a hook.
    if (body_) body_->scene().remove(*this, false);
}

Rigidbody* Collider::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        for (Rigidbody* rb : t->gameObject().getComponents<Rigidbody>())
            if (rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

bool Collider::fitToMesh() {
    const MeshRenderer* renderer = getComponent<MeshRenderer>();
    if (!renderer || !renderer->mesh || renderer->mesh->vertices.empty()) {
        log::warning("Collider on '" + name() + "' cannot fit a mesh: it has none");
        return false;
    }
    const Bounds local = renderer->mesh->localBounds();
    center = local.center();
    fitTo(local);
    return true;
}

void Collider::onEnable() {
    PhysicsWorld* world = engine().findSystem<PhysicsWorld>();
    if (!world) {
        log::error("Collider on '" + name() + "' has no PhysicsWorld to join");
        return;
    }
    world->scene_->add(*this);
}

void Collider::onDisable() {
    if (body_) body_->scene().remove(*this);
}

}  // namespace qb
