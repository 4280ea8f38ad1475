/*
 * Owns an object's components and keeps a cached flag for whether it is active together with
 * everything above it. A change of parent or of its own switch first refreshes that flag through
 * the whole subtree and only then wakes or sleeps it, so hooks see a settled hierarchy.
 */
#include "engine/core/game_object.h"

#include "engine/core/engine.h"

namespace qb {

GameObject::GameObject(Engine& engine, Scene& scene, std::string name)
    : engine_(&engine), scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Components go first: their destructors may still look at the object.
    components_.clear();
    transform_.unlink();
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    engine_->frameComponentsChanged();
    if (engine_->awakeDeferred()) {
        // The object is queued, not the component; endDeferAwake wakes whatever it holds by then.
        engine_->awakeQueue_.push_back(this);
    } else if (activeInHierarchy_) {
        engine_->wakeComponent(c);
    }
}

void GameObject::refreshActiveInHierarchy() {
    engine_->objectsChanged();
    const Transform* parent = transform_.parent();
    // Reads the parent's cached flag, so parents must be refreshed before their children, as the
    // recursion below does.
    activeInHierarchy_ = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    for (Transform* child : transform_.children()) child->gameObject().refreshActiveInHierarchy();
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const bool was = activeInHierarchy_;
    refreshActiveInHierarchy();
    if (!was && activeInHierarchy_) engine_->wake(*this);
    if (was && !activeInHierarchy_) engine_->sleep(*this);
}

void GameObject::onReparented() {
    const bool was = activeInHierarchy_;
    refreshActiveInHierarchy();
    if (!was && activeInHierarchy_) engine_->wake(*this);
    if (was && !activeInHierarchy_) engine_->sleep(*this);
    engine_->adoptIntoParentScene(*this);
}

}  // namespace qb
