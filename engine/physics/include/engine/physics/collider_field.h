#pragma once
// ColliderField<T>: a setting of a 3D collider (its centre, trigger flag and sizes). It reads and
// is assigned like a plain T; every assignment is counted, so that the physics world can leave
// standing colliders alone at each step and still see a changed one at the next.

#include <cstdint>

namespace qb {

namespace physics {
void noteColliderFieldWrite();
// Assignments to collider fields so far, in this process; it only grows.
std::uint64_t colliderFieldWrites();
}  // namespace physics

template <class T>
class ColliderField {
  public:
    ColliderField(const T& value) : value_(value) {}  // NOLINT: reads like the plain value
    ColliderField(const ColliderField&) = default;    // a copy is a new collider's: no write
    ColliderField& operator=(const ColliderField& other) { return *this = other.value_; }
    ColliderField& operator=(const T& value) {
        value_ = value;
        physics::noteColliderFieldWrite();
        return *this;
    }

    operator const T&() const { return value_; }  // NOLINT: reads like the plain value
    const T& get() const { return value_; }
    bool operator==(const T& other) const { return value_ == other; }

  private:
    T value_;
};

}  // namespace qb
