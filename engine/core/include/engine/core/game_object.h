#pragma once
// GameObject: a named, tagged node of a scene with a transform and components.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace qb {

class Scene;

class GameObject : public Object {
  public:
    GameObject(Engine& engine, Scene& scene, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    bool destroyPending() const { return destroyPending_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    Engine& engine() const { return *engine_; }

    // The new component wakes at once if the object is active (unless a scene or template
    // copy is being put together, then when it is complete).
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before the move, which empties the unique_ptr; the component itself stays at the
        // same heap address.
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = as<T>(*c); t && !c->destroyPending_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = as<T>(*c); t && !c->destroyPending_) found.push_back(t);
        return found;
    }
    // Depth first, this object included.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;

    // Unlike the getComponent family, this list still includes components waiting to be destroyed.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class Engine;
    friend class Transform;
    friend class Scene;
    // Whether a component is a T is worked out once for each type of component and kept (per
    // thread, in a small table that a clash only refills): for a class that is not final, in
    // place of the walk up the class tree that a dynamic_cast makes; for a final one, in place
    // of the comparison of type names that every component that is not one costs.
    template <class T>
    static T* as(Component& c) {
        if constexpr (std::is_final_v<T>) {
            const std::type_info& type = typeid(c);
            if (&type == &typeid(T)) return static_cast<T*>(&c);
            return known<T>(type, [&] { return type == typeid(T); }) ? static_cast<T*>(&c)
                                                                     : nullptr;
        } else if constexpr (std::is_base_of_v<Component, T>) {
            return known<T>(typeid(c), [&] { return isOne<T>(&c); }) ? static_cast<T*>(&c)
                                                                     : nullptr;
        } else {
            return dynamic_cast<T*>(&c);
        }
    }
    template <class T, class Check>
    static bool known(const std::type_info& type, Check check) {
        struct Known {
            const std::type_info* type = nullptr;
            bool isOne = false;
        };
        static thread_local std::array<Known, 16> table;
        Known& k = table[(reinterpret_cast<std::uintptr_t>(&type) >> 4) % table.size()];
        if (k.type != &type) k = {&type, check()};
        return k.isOne;
    }
    template <class T>
    static bool isOne(const Component* c) {
        return dynamic_cast<const T*>(c) != nullptr;
    }
    void attach(std::unique_ptr<Component> component);
    void refreshActiveInHierarchy();
    void onReparented();

    Engine* engine_;
    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    // Declared before components_, so components still held when the members are torn down go
    // first, while the transform still exists.
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    // An inactive object ends the search of its whole branch here, before its own components are
    // looked at.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    // With children A and B, everything below A is searched before B itself, so a deep match under
    // A wins over a direct one on B.
    for (Transform* child : transform_.children())
        if (T* t = child->gameObject().getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy_) return found;
    // Own matches come first, then each child's whole subtree in sibling order, so the first
    // element is what getComponentInChildren would return.
    for (T* t : getComponents<T>()) found.push_back(t);
    for (Transform* child : transform_.children())
        for (T* t : child->gameObject().getComponentsInChildren<T>(includeInactive))
            found.push_back(t);
    return found;
}

template <class T>
T* GameObject::getComponentInParent() const {
    // Starts at this object, so its own component wins over an ancestor's. Active state is not
    // checked on the way up, so a match on an inactive object is returned too.
    for (const Transform* t = &transform_; t; t = t->parent())
        if (T* c = t->gameObject().getComponent<T>()) return c;
    return nullptr;
}

// Defined after GameObject because the body needs the complete class. It dereferences owner_, so
// the component must already have an owner.
template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}

}  // namespace qb
