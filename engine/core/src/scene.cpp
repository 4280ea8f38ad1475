/*
 * Owns the scene's objects in one list and answers lookups by walking it, so of several objects
 * with the same name findByName returns the one nearest the front.
 */
#include "engine/core/scene.h"

#include "engine/core/engine.h"

namespace qb {

Scene::~Scene() {
    // Children before parents is not needed: each object unlinks itself as it goes.
    objects_.clear();
}

GameObject& Scene::createObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*engine_, *this, std::move(name)));
    GameObject& object = *objects_.back();
    // False keeps the local values, so the new object is placed relative to its parent.
    if (parent) object.transform().setParent(parent, false);
    return object;
}

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_)
        if (!o->transform().parent()) roots.push_back(o.get());
    return roots;
}

GameObject* Scene::findByName(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->name() == name) return o.get();
    return nullptr;
}

}  // namespace qb
