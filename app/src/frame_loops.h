#pragma once
// The two frame loops: in a window (drawn, paced by vsync or a frame cap) and headless (no
// window, no sound; paced in real time unless frames have a fixed length). Both play a
// script when there is one, run the engine's quit hooks at the end and return the exit status
// (in the browser they end the program themselves: frame_driver.h).

#include "command_line.h"
#include "engine/core/engine.h"
#include "engine/platform/platform.h"
#include "script.h"

namespace qb::app {

int runHeadless(Engine& engine, const Options& options, ScriptRunner* script);
int runWindowed(Engine& engine, platform::Platform& window, const Options& options,
                ScriptRunner* script);

}  // namespace qb::app
