#pragma once
// Listeners that hold their target by a weak reference, so a listener that outlives its target
// does nothing (widgets::bindClick covers a button calling an operation without arguments).
//
//     back.onClick.addListener(callWith(screen, [](qb::GameObject& o) { o.setActive(false); }));
//     slider.onValueChanged.addListener(withValue(bridge, &PauseVolumeBridge::UpdateMusic));

#include <functional>

#include "engine/core/ref.h"

namespace quibbo {

// Calls `action(target)` while the target lives.
template <class T, class Action>
std::function<void()> callWith(T& target, Action action) {
    const qb::Ref<T> ref = &target;
    return [ref, action] {
        if (ref) action(*ref);
    };
}

template <class T>
std::function<void(float)> withValue(T& target, void (T::*operation)(float)) {
    const qb::Ref<T> ref = &target;
    return [ref, operation](float value) {
        if (ref) (ref.get()->*operation)(value);
    };
}

}  // namespace quibbo
