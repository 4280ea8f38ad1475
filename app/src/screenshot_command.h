#pragma once
// Script command for pictures along a scripted journey:
//   screenshot FILE.png            the frame as it stands, saved as FILE.png (needs a window)

#include "engine/platform/platform.h"
#include "script.h"

namespace qb::app {

// `window` may be null (a headless run): the command then fails with a clear line.
void addScreenshotCommand(ScriptRunner& runner, platform::Platform* window);

}  // namespace qb::app
