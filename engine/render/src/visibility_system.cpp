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

namespace {

bool someoneHears(const GameObject& object) {
    return std::any_of(object.components().begin(), object.components().end(),
                       [](const auto& c) { return c->hearsBecameInvisible(); });
}

}  // namespace

void VisibilitySystem::track(MeshRenderer& renderer) {
    const bool heard = someoneHears(renderer.gameObject());
    entries_.push_back(
        Entry{&renderer, heard, false, nullptr, {}, {}, std::make_unique<BoxWatch>()});
    renderer.transform().addWatch(*entries_.back().watch);
    heard_ += heard;
}

void VisibilitySystem::forget(MeshRenderer& renderer) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.renderer == &renderer; });
    if (it == entries_.end()) return;
    renderer.transform().removeWatch(*it->watch);
    heard_ -= it->heard;
    *it = std::move(entries_.back());
    entries_.pop_back();
}

void VisibilitySystem::track(Camera& camera) {
    cameras_.push_back(&camera);
}

void VisibilitySystem::forget(Camera& camera) {
    std::erase(cameras_, &camera);
}

// Components come and go with the objects' stamp: who hears of leaving is worked out again
// only when it changes. An object that nobody hears is not tested at all, and counts as never
// seen until someone does.
void VisibilitySystem::refreshHeard(const Engine& engine) {
    if (engine.objectsStamp() == heardStamp_) return;
    heardStamp_ = engine.objectsStamp();
    heard_ = 0;
    for (Entry& entry : entries_) {
        entry.heard = someoneHears(entry.renderer->gameObject());
        if (!entry.heard) entry.seen = false;
        heard_ += entry.heard;
    }
}

void VisibilitySystem::afterLateUpdate(Engine& engine) {
    refreshHeard(engine);
    if (heard_ == 0) return;
    views_.clear();
    for (const Camera* camera : cameras_)
        if (!camera->gameObject().destroyPending()) views_.push_back(camera->viewVolume(aspect_));

    leaving_.clear();
    for (Entry& entry : entries_) {
        const MeshRenderer& renderer = *entry.renderer;
        if (!entry.heard || !renderer.mesh || renderer.mesh->vertices.empty() ||
            !renderer.enabled() || renderer.gameObject().destroyPending())
            continue;
        // Measuring a mesh walks all its vertices: once per mesh, not once per frame.
        if (entry.boundsOf != renderer.mesh.get()) {
            entry.boundsOf = renderer.mesh.get();
            entry.local = renderer.mesh->localBounds();
            entry.watch->stale = true;
        }
        if (entry.watch->stale) {
            entry.world = entry.local.transformed(renderer.transform().localToWorld());
            entry.watch->stale = false;
        }
        const Bounds& box = entry.world;
        const bool seen = std::any_of(views_.begin(), views_.end(), [&](const ViewVolume& view) {
            return view.sees(box.min, box.max);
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
