#include "engine/physics/collider_field.h"

namespace qb::physics {

namespace {
std::uint64_t writes = 0;  // colliders live on the main thread, as every component does
}  // namespace

void noteColliderFieldWrite() {
    ++writes;
}

std::uint64_t colliderFieldWrites() {
    return writes;
}

}  // namespace qb::physics
