/*
 * Works out once per frame, after the late updates, which tracked renderers at least one camera
 * sees, and calls onBecameInvisible on the components of objects that dropped out of view. Each
 * entry caches its mesh's local box and the world box made from it; the stale flag of a watch
 * registered with the transform decides when the world box is made anew.
 */
#include "engine/render/visibility_system.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace qb {

void VisibilitySystem::setAspect(float aspect) {
    // Written as a negation so that NaN is refused as well.
    if (!(aspect > 0.f)) {
        log::error("VisibilitySystem: an aspect of " + std::to_string(aspect) +
                   " is no screen; keeping " + std::to_string(aspect_));
        return;
    }
    aspect_ = aspect;
}

VisibilitySystem::~VisibilitySystem() {
    // The watches die with entries_, so the transforms must let go of them first.
    for (Entry& entry : entries_) entry.renderer->transform().removeWatch(*entry.watch);
}

void VisibilitySystem::track(MeshRenderer& renderer) {
    // The watch lives on the heap, so its address holds when entries_ grows or entries are moved.
    entries_.push_back(Entry{&renderer, false, nullptr, {}, {}, std::make_unique<BoxWatch>()});
    renderer.transform().addWatch(*entries_.back().watch);
}

void VisibilitySystem::forget(MeshRenderer& renderer) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.renderer == &renderer; });
    if (it == entries_.end()) return;
    // Must come before the last entry is moved into this place, which frees the old watch. Entries
    // therefore keep no fixed order.
    renderer.transform().removeWatch(*it->watch);
    *it = std::move(entries_.back());
    entries_.pop_back();
}

void VisibilitySystem::track(Camera& camera) {
    cameras_.push_back(&camera);
}

void VisibilitySystem::forget(Camera& camera) {
    std::erase(cameras_, &camera);
}

void VisibilitySystem::afterLateUpdate(Engine&) {
    if (entries_.empty()) return;
    views_.clear();
    for (const Camera* camera : cameras_)
        if (!camera->gameObject().destroyPending())
            views_.push_back(camera->projectionMatrix(aspect_) * camera->viewMatrix());

    leaving_.clear();
    for (Entry& entry : entries_) {
        const MeshRenderer& renderer = *entry.renderer;
        if (!renderer.mesh || renderer.mesh->vertices.empty() || !renderer.enabled() ||
            renderer.gameObject().destroyPending())
            continue;
        // Measuring a mesh walks all its vertices: once per mesh, not once per frame.
        if (entry.boundsOf != renderer.mesh.get()) {
            entry.boundsOf = renderer.mesh.get();
            entry.local = renderer.mesh->localBounds();
            // A new mesh outdates the world box even if the transform has not moved.
            entry.watch->stale = true;
        }
        if (entry.watch->stale) {
            entry.world = entry.local.transformed(renderer.transform().localToWorld());
            entry.watch->stale = false;
        }
        const Bounds& box = entry.world;
        const bool seen = std::any_of(views_.begin(), views_.end(), [&](const glm::mat4& view) {
            return Camera::sees(view, box.min, box.max);
        });
        // Only the change from seen to unseen counts: entries start unseen, so a renderer no
        // camera has seen yet reports nothing.
        if (entry.seen && !seen) leaving_.emplace_back(renderer.gameObject());
        entry.seen = seen;
    }
    // Hooks may destroy and deactivate, so they run after the walk, each on a live object.
    for (const Ref<GameObject>& object : leaving_) {
        if (!object || !object->activeInHierarchy()) continue;
        for (Component* component : object->getComponents<Component>())
            if (component->isActiveAndEnabled()) component->onBecameInvisible();
    }
}

}  // namespace qb
