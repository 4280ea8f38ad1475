#pragma once
// UiEvent: the listener list behind a button's click and a slider's value change (see
// engine/core/event.h for the rules while it runs).

#include "engine/core/event.h"

namespace qb {

template <class... Args>
using UiEvent = Event<Args...>;

}  // namespace qb
