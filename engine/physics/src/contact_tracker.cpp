/*
 * Turns each step's list of touching collider pairs into enter, stay and exit hooks on the
 * components of both objects. The pairs of the last update are kept sorted and merged against the
 * new list, and the differences become queued events. Delivery runs from that queue after the pair
 * list is settled, so hooks may themselves end contacts. Pairs hold handles rather than pointers,
 * and these are resolved again at delivery.
 */
#include "contact_tracker.h"

#include <algorithm>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace qb::physics {

namespace {

// The trigger flag is part of the identity: a pair that turns from solid to trigger exits as a
// collision and enters as a trigger.
auto key(const ContactPair& p) {
    return std::tuple(p.joinedA, p.joinedB, p.trigger);
}
bool before(const ContactPair& x, const ContactPair& y) {
    return key(x) < key(y);
}
bool same(const ContactPair& x, const ContactPair& y) {
    return key(x) == key(y);
}

bool alive(const GameObject& object) {
    return object.activeInHierarchy() && !object.destroyPending();
}

Collider* colliderAt(Handle handle) {
    return static_cast<Collider*>(detail::resolve(handle));
}

}  // namespace

ContactPair makePair(Collider& first, std::uint64_t firstJoined, Collider& second,
                     std::uint64_t secondJoined, bool trigger) {
    // The earlier join goes first, so joins 7 and 3 give (3, 7) whichever way round they are
    // reported, and duplicates compare equal.
    if (firstJoined < secondJoined)
        return {first.handle(), second.handle(), firstJoined, secondJoined, trigger};
    return {second.handle(), first.handle(), secondJoined, firstJoined, trigger};
}

void ContactTracker::update(std::vector<ContactPair>& touching) {
    // Both unique and the merge below need this order. pairs_ already has it, being an earlier
    // sorted list from which elements were only erased.
    std::sort(touching.begin(), touching.end(), before);
    touching.erase(std::unique(touching.begin(), touching.end(), same), touching.end());

    begun_.clear();
    stayed_.clear();
    auto was = pairs_.begin(), is = touching.begin();
    while (was != pairs_.end() || is != touching.end()) {
        // With old keys (1,2), (1,4) and new keys (1,4), (2,3), the merge exits (1,2), keeps (1,4)
        // and begins (2,3).
        if (is == touching.end() || (was != pairs_.end() && before(*was, *is))) {
            queueExit(*was++);
        } else if (was == pairs_.end() || before(*is, *was)) {
            begun_.push_back(*is++);
        } else {
            if (is->trigger && is->stays) stayed_.push_back(*is);
            ++was, ++is;
        }
    }
    // Swapped before any hook runs, so a hook that ends a contact edits the current pairs. The
    // caller's vector is left with the previous ones.
    std::swap(pairs_, touching);

    // Exits were queued during the merge, so they are delivered before enters, and enters before
    // stays.
    for (const ContactPair& p : begun_)
        queue_.push_back({p.trigger ? kTriggerEnterHook : kCollisionEnterHook, p.a, p.b});
    for (const ContactPair& p : stayed_) queue_.push_back({kTriggerStayHook, p.a, p.b});
    flush();
}

void ContactTracker::end(const Collider& collider, bool notify) {
    const Handle h = collider.handle();
    // The predicate only queues: running hooks here could change pairs_ in the middle of the
    // erase.
    std::erase_if(pairs_, [&](const ContactPair& p) {
        const bool involved = p.a == h || p.b == h;
        if (involved && notify) queueExit(p);
        return involved;
    });
    flush();
}

// Sends no exit hooks, and also clears out pairs whose handles no longer resolve.
void ContactTracker::drop(const Scene& scene) {
    std::erase_if(pairs_, [&](const ContactPair& p) {
        const Collider* a = colliderAt(p.a);
        const Collider* b = colliderAt(p.b);
        return !a || !b || &a->gameObject().scene() == &scene || &b->gameObject().scene() == &scene;
    });
}

void ContactTracker::queueExit(const ContactPair& p) {
    queue_.push_back({p.trigger ? kTriggerExitHook : kCollisionExitHook, p.a, p.b});
}

void ContactTracker::flush() {
    if (flushing_) return;  // the running flush reaches the new events too
    flushing_ = true;
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        const Event event = queue_[i];  // hooks may queue more, moving the vector
        deliver(event);
    }
    queue_.clear();
    flushing_ = false;
}

void ContactTracker::deliver(const Event& event) {
    const bool exit = event.hook == kTriggerExitHook || event.hook == kCollisionExitHook;
    for (int side = 0; side < 2; ++side) {
        Collider* self = colliderAt(side == 0 ? event.a : event.b);
        Collider* other = colliderAt(side == 0 ? event.b : event.a);
        // Resolved anew for each side, since the first side's hooks may have destroyed either
        // collider.
        if (!self || !other) return;
        // An exit is news to a survivor; anything else needs both sides alive.
        if (!alive(self->gameObject()) || (!exit && !alive(other->gameObject()))) continue;
        GameObject& object = self->gameObject();
        const auto& components = object.components();
        // Index loop: hooks may add components.
        for (std::size_t i = 0; i < components.size() && alive(object); ++i) {
            Component& c = *components[i];
            if (!(c.contactHooks() & event.hook) || !c.isActiveAndEnabled()) continue;
            switch (event.hook) {
                case kTriggerEnterHook:
                    c.onTriggerEnter(*other);
                    break;
                case kTriggerStayHook:
                    c.onTriggerStay(*other);
                    break;
                case kTriggerExitHook:
                    c.onTriggerExit(*other);
                    break;
                case kCollisionEnterHook:
                    c.onCollisionEnter(*other);
                    break;
                case kCollisionExitHook:
                    c.onCollisionExit(*other);
                    break;
                default:
                    break;
            }
        }
    }
}

}  // namespace qb::physics
