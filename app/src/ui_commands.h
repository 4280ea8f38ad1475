#pragma once
// Script commands that act on the interface:
//   press NAME                     tap the centre of the active element NAME, through the
//                                  real touch routing (fails if there is none or it is covered)
//   expect text NAME VALUE         the element's text (or its label's)
//   expect interactable NAME true|false
//   expect selected NAME|none      the button the keys selected (with the arrows), or none

#include "script.h"

namespace qb::app {

void addUiCommands(ScriptRunner& runner);

}  // namespace qb::app
