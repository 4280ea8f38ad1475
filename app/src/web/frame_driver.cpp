// The browser's frame loop. The call that starts it never returns (simulate_infinite_loop): main
// ends there without its destructors, so what it made on the heap lives on for the frames, but
// its stack is given back and reused. No ASYNCIFY: it would cost megabytes and stall.
#include "frame_driver.h"

#include <emscripten/emscripten.h>

namespace qb::app {

namespace {
struct Loop {
    Engine* engine = nullptr;
    FramePacing pacing = FramePacing::Display;
    std::function<std::optional<int>()> frame;
    bool started = false;
};

void onFrame(void* argument) {
    Loop& loop = *static_cast<Loop*>(argument);
    if (!loop.started) {
        // Headless runs (node) take the next frame at once rather than at the display's rate.
        if (loop.pacing == FramePacing::AsFastAsItGoes)
            emscripten_set_main_loop_timing(EM_TIMING_SETIMMEDIATE, 0);
        loop.started = true;
    }
    const std::optional<int> status = loop.frame();
    if (!status) return;
    emscripten_cancel_main_loop();
    loop.engine->applicationQuit();
    emscripten_force_exit(*status);
}
}  // namespace

int driveFrames(Engine& engine, FramePacing pacing, std::function<std::optional<int>()> frame) {
    static Loop loop;
    loop = Loop{&engine, pacing, std::move(frame)};
    emscripten_set_main_loop_arg(onFrame, &loop, 0, 1);
    return 0;  // not reached
}

}  // namespace qb::app
