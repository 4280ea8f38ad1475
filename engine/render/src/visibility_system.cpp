#include "engine/render/visibility_system.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace qb {

void VisibilitySystem::setAspect(float aspect) {
    if (!(aspect > 0.f)) {
        log::error("VisibilitySystem: an aspect of " + std::to_string(aspect) +
                   " is no screen; keeping " + std::to_string(aspect_));
        return;
    }
    aspect_ = aspect;
}

void VisibilitySystem::track(MeshRenderer& renderer) {
    entries_.push_back({&renderer, false});
}

void VisibilitySystem::forget(MeshRenderer& renderer) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.renderer == &renderer; });
    if (it == entries_.end()) return;
    *it = entries_.back();
    entries_.pop_back();
}

void VisibilitySystem::afterLateUpdate(Engine& engine) {
    if (entries_.empty()) return;
    std::vector<glm::mat4> views;
    for (Camera* camera : engine.findObjectsOfType<Camera>())
        if (camera->isActiveAndEnabled())
            views.push_back(camera->projectionMatrix(aspect_) * camera->viewMatrix());

    leaving_.clear();
    for (Entry& entry : entries_) {
        const MeshRenderer& renderer = *entry.renderer;
        if (!renderer.mesh || !renderer.enabled() || renderer.gameObject().destroyPending())
            continue;
        const Bounds box = renderer.worldBounds();
        const bool seen = std::any_of(views.begin(), views.end(), [&](const glm::mat4& view) {
            return Camera::sees(view, box.min, box.max);
        });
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
