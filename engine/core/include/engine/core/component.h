#pragma once
// Component: behaviour attached to a GameObject. Override only the hooks you need.
//
// Hook order (see also Engine::frame):
//   awake        once, when the object is first active in the hierarchy (for a scene being
//                built or a template being copied: after all its objects and fields are set)
//   onEnable     right after awake, and whenever the component or its object becomes active
//   start        once, at the beginning of the first frame after it was enabled
//   fixedUpdate  every physics step (0.02 s of game time), then the contact hooks
//   update       every frame
//   lateUpdate   every frame, after routines, tweens and animation
//   onDisable    when it or its object stops being active, and before onDestroy
//   onDestroy    once, at the end of the frame in which it was destroyed (only if awoken)
// Scene changes destroy the old scene's objects (onDisable, onDestroy) before the new scene
// is built. Routines of a component stop when its object is deactivated or destroyed.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/handle.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace qb {

class GameObject;
class Transform;
class Engine;
class Collider;  // defined by the physics module

// Which per-frame hooks a component overrides; the frame walks skip the others.
enum FrameHook : std::uint8_t {
    kUpdateHook = 1,
    kFixedUpdateHook = 2,
    kLateUpdateHook = 4,
    kAllFrameHooks = 7,
};

// Which contact hooks a component overrides; contact delivery skips the others.
enum ContactHook : std::uint8_t {
    kTriggerEnterHook = 1,
    kTriggerStayHook = 2,
    kTriggerExitHook = 4,
    kCollisionEnterHook = 8,
    kCollisionExitHook = 16,
    kAllContactHooks = 31,
};

class Component : public Object {
  public:
    Component() = default;
    // A copy (template copy) keeps the field values but none of the identity or lifecycle.
    Component(const Component& other)
        : Object(other),
          frameHooks_(other.frameHooks_),
          contactHooks_(other.contactHooks_),
          hearsBecameInvisible_(other.hearsBecameInvisible_),
          enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool compareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    std::uint8_t contactHooks() const { return contactHooks_; }  // ContactHook bits
    // Overrides onBecameInvisible: the visibility system tests only the objects that hear it.
    bool hearsBecameInvisible() const { return hearsBecameInvisible_; }

    // Timed routines and named delayed calls in game time.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();
    bool isRunning(RoutineHandle handle) const;
    void invoke(std::string name, double delaySeconds, std::function<void()> call);
    void cancelInvoke(std::string_view name);
    void cancelAllInvokes();
    bool isInvoking(std::string_view name) const;

    template <class T>
    T* getComponent() const;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(Collider& /*other*/) {}
    virtual void onCollisionExit(Collider& /*other*/) {}
    virtual void onBecameInvisible() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

    virtual std::unique_ptr<Component> clone() const = 0;

  protected:
    std::uint8_t frameHooks_ = kAllFrameHooks;
    std::uint8_t contactHooks_ = kAllContactHooks;
    bool hearsBecameInvisible_ = true;

  private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran and onDisable has not yet
    bool destroyPending_ = false;
};

// Base for concrete components: gives them clone() from their copy constructor, and tells
// the engine which frame and contact hooks Derived overrides, so that components without an
// update (colliders, renderers, most of the interface) cost nothing in the frame walks, those
// without contact hooks nothing when their object touches something, and objects where nothing
// hears onBecameInvisible nothing to the visibility system.
//     class Star : public qb::Behaviour<Star> { ... };
template <class Derived, class Base = Component>
class Behaviour : public Base {
  public:
    Behaviour() {
        this->frameHooks_ = overriddenFrameHooks();
        this->contactHooks_ = overriddenContactHooks();
        this->hearsBecameInvisible_ =
            !std::is_same_v<decltype(&Derived::onBecameInvisible), void (Component::*)()>;
    }
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

  private:
    // A hook Derived does not declare (nor any base between) still has Component's type.
    static constexpr std::uint8_t overriddenFrameHooks() {
        using Hook = void (Component::*)();
        std::uint8_t hooks = 0;
        if (!std::is_same_v<decltype(&Derived::update), Hook>) hooks |= kUpdateHook;
        if (!std::is_same_v<decltype(&Derived::fixedUpdate), Hook>) hooks |= kFixedUpdateHook;
        if (!std::is_same_v<decltype(&Derived::lateUpdate), Hook>) hooks |= kLateUpdateHook;
        return hooks;
    }
    static constexpr std::uint8_t overriddenContactHooks() {
        using Hook = void (Component::*)(Collider&);
        std::uint8_t hooks = 0;
        if (!std::is_same_v<decltype(&Derived::onTriggerEnter), Hook>) hooks |= kTriggerEnterHook;
        if (!std::is_same_v<decltype(&Derived::onTriggerStay), Hook>) hooks |= kTriggerStayHook;
        if (!std::is_same_v<decltype(&Derived::onTriggerExit), Hook>) hooks |= kTriggerExitHook;
        if (!std::is_same_v<decltype(&Derived::onCollisionEnter), Hook>)
            hooks |= kCollisionEnterHook;
        if (!std::is_same_v<decltype(&Derived::onCollisionExit), Hook>) hooks |= kCollisionExitHook;
        return hooks;
    }
};

}  // namespace qb
