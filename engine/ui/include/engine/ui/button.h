#pragma once
// Button: runs its click listeners when a touch that began on it ends on it, if it is
// interactable then (see selectable.h).

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace qb {

class Button : public Behaviour<Button, Selectable> {
  public:
    UiEvent<> onClick;
    // The button a confirm key (Return, a game controller's A) presses when nothing is
    // selected: a panel's main choice ("Next", "Play", "Resume"). See UiSystem::submit.
    bool isDefault = false;
    // The way back out of its panel ("Close", "Resume", "Back"), which going back (Escape, a
    // controller's B, a phone's Back) presses when its panel is on top. See UiSystem::back.
    bool isCancel = false;

    void onPointerClick(const PointerEvent& event) override;
};

}  // namespace qb
