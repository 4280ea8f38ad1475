#pragma once
// BackAction: what going back (Escape, a game controller's B or Back, a phone's Back button)
// does in a scene when no panel of it offers a way back (a Button marked isCancel): the one
// place a scene declares it, e.g. the start scene asks whether to quit. See UiSystem::back.
// One per scene; none: going back does nothing there.

#include "engine/core/component.h"
#include "engine/ui/ui_event.h"

namespace qb {

class BackAction : public Behaviour<BackAction> {
  public:
    UiEvent<> onBack;
};

}  // namespace qb
