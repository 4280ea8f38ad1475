#pragma once
// Drives a frame loop until it ends, per platform: on the desktop a loop that returns the exit
// status (native/frame_driver.cpp); in the browser a callback per frame
// (emscripten_set_main_loop) that gives the page back between frames and ends the program
// itself, never returning (web/frame_driver.cpp). Either way the engine's quit hooks run once
// the loop has ended (the store's flush among them), before the status is handed back.

#include <functional>
#include <optional>

#include "engine/core/engine.h"

namespace qb::app {

enum class FramePacing {
    Display,        // in step with the display (the browser's animation frames)
    AsFastAsItGoes  // headless: each frame as soon as the last one ended
};

// `frame` runs one frame and returns the exit status once the run has ended. It keeps what it
// needs itself, or refers to objects on the heap: in the browser the caller's stack is given
// back once the loop starts, and reused.
int driveFrames(Engine& engine, FramePacing pacing, std::function<std::optional<int>()> frame);

}  // namespace qb::app
