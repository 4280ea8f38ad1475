#pragma once
// Long-lived services: the first copy of a service registers itself in its static instance and
// survives scene loads; a copy that a later scene brings removes its own object at creation.

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace qb {

// Call from awake(). True when `self` is (now) the instance; false when it is a later copy,
// whose object is already on its way out.
template <class T>
bool claimLongLivedInstance(Ref<T>& instance, T& self) {
    if (instance && instance.get() != &self) {
        self.engine().destroy(self.gameObject());
        return false;
    }
    instance = &self;
    self.engine().dontDestroyOnLoad(self.gameObject());
    return true;
}

}  // namespace qb
