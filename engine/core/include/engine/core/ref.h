#pragma once
// Ref<T>: a weak reference to a GameObject or Component. It reads as null once its target is
// destroyed, so a component may keep Refs to other objects across frames (never raw pointers).

#include <cassert>
#include <cstddef>
#include <type_traits>

#include "engine/core/handle.h"

namespace qb {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? static_cast<const Object*>(target)->handle() : Handle{}) {}
    Ref(T& target) : handle_(static_cast<const Object&>(target).handle()) {}
    Ref(const Ref& other) : handle_(other.handle_) { detail::noteCopiedRef(&handle_); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    Ref& operator=(const Ref& other) {
        handle_ = other.handle_;
        return *this;
    }

    T* get() const { return static_cast<T*>(detail::resolve(handle_)); }
    // Reaching through a null or stale Ref is a programming mistake: test it first.
    T* operator->() const {
        T* target = get();
        assert(target && "Ref is null or its target was destroyed");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    Handle handle() const { return handle_; }

  private:
    Handle handle_;
};

}  // namespace qb
