#pragma once
// ContactTracker: which collider pairs touch, step after step, and the hooks that follow.
// Hooks run from a queue: one that ends contacts (by disabling, deactivating or destroying)
// adds the exits behind the events already queued, so nothing runs nested and no event
// reaches an object that died before its turn.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace qb {
class Scene;
}  // namespace qb

namespace qb::physics {

// The sides are in the order the colliders joined the world, which is also the order in which
// they hear of the pair. A collider that leaves and joins again is a new side. The sides are
// handles, as in a Ref: they read as null once the collider is gone.
struct ContactPair {
    Handle a, b;
    std::uint64_t joinedA = 0, joinedB = 0;  // joinedA < joinedB
    bool trigger = false;
    bool stays = false;  // a side has a component with a trigger stay hook
};
ContactPair makePair(Collider& first, std::uint64_t firstJoined, Collider& second,
                     std::uint64_t secondJoined, bool trigger);

class ContactTracker {
  public:
    // After a step: every pair touching now that a component on either side may hear of (any
    // order, repeats allowed). The vector comes back holding the previous pairs, as a buffer
    // for the next step.
    void update(std::vector<ContactPair>& touching);
    // The collider leaves the world: its pairs end, and (when `notify`) the living sides hear.
    void end(const Collider& collider, bool notify);
    // The scene goes away with its colliders: their pairs end without hooks.
    void drop(const Scene& scene);

  private:
    struct Event {
        ContactHook hook;
        Handle a, b;
    };
    void queueExit(const ContactPair& pair);
    void flush();
    static void deliver(const Event& event);

    std::vector<ContactPair> pairs_;           // sorted
    std::vector<ContactPair> begun_, stayed_;  // kept to save allocations at every step
    std::vector<Event> queue_;
    bool flushing_ = false;
};

}  // namespace qb::physics
