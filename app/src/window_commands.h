#pragma once
// Script commands that need a window:
//   screenshot FILE.png            the frame as it stands, saved as FILE.png
//   background SECONDS             the window loses its focus for that long, as when the player
//                                  switches to another window and back; the game waits in the
//                                  background meanwhile, and the script goes on once it is back

#include "engine/platform/platform.h"
#include "script.h"

namespace qb::app {

// `window` may be null (a headless run): the commands then fail with a clear line.
void addWindowCommands(ScriptRunner& runner, platform::Platform* window);

}  // namespace qb::app
