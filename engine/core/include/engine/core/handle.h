#pragma once
// Generational handles: every GameObject and Component owns a slot in one registry. A handle
// resolves to its object while the object lives and to null for ever after, so weak references
// and resuming routines can always ask "is it still there?" cheaply and safely.

#include <cstdint>

namespace qb {

class Object;

struct Handle {
    std::uint32_t index = 0;  // 0 is never a live slot
    std::uint32_t generation = 0;
    bool operator==(const Handle&) const = default;
    explicit operator bool() const { return index != 0; }
};

namespace detail {
Handle registerObject(Object* object);
void unregisterObject(Handle handle);

struct HandleSlot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};
// The registry's slots (slot 0 stays empty: the null handle), kept by handle.cpp and read here
// so that resolving, which every reference does on each use, is inline.
extern const HandleSlot* handleSlots;

inline Object* resolve(Handle handle) {
    if (handle.index == 0) return nullptr;
    const HandleSlot& slot = handleSlots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

// While a template is being copied, every copied reference reports where it lives so that
// references into the template can be pointed at the matching part of the copy afterwards.
void noteCopiedRef(Handle* where);
}  // namespace detail

// Base of everything a handle can name. Copying an Object gives the copy a fresh identity.
class Object {
  public:
    Object() : handle_(detail::registerObject(this)) {}
    Object(const Object&) : handle_(detail::registerObject(this)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { detail::unregisterObject(handle_); }

    Handle handle() const { return handle_; }

  private:
    Handle handle_;
};

}  // namespace qb
