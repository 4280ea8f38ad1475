#include "frame_loops.h"

#include <iostream>
#include <optional>

#include "engine/core/frame_pacer.h"
#include "engine/core/log.h"
#include "engine/device/quit_signals.h"
#include "engine/input/input.h"
#include "frame_driver.h"
#include "start_clock.h"

namespace qb::app {

namespace {
constexpr float kScriptFrameSeconds = 1.f / 60.f;

// 0: frames last as long as they really take.
float fixedFrameSeconds(const Options& options, const ScriptRunner* script) {
    return options.fixedDt.value_or(script ? kScriptFrameSeconds : 0.f);
}

// Runs the script's next step; the exit status once it has ended.
std::optional<int> scriptStep(Engine& engine, ScriptRunner* script) {
    if (!script) return std::nullopt;
    switch (script->beforeFrame(engine)) {
        case ScriptRunner::Status::Passed:
            std::cout << "script passed" << std::endl;
            return 0;
        case ScriptRunner::Status::Failed:
            std::cout << script->failure() << std::endl;
            return 1;
        case ScriptRunner::Status::Running:
            return std::nullopt;
    }
    return std::nullopt;
}

// How a run that was told to stop ends: an interrupted script has not passed.
int stoppedStatus(const ScriptRunner* script) {
    if (!script || !quitSignalled()) return 0;
    std::cout << "script: interrupted before its end" << std::endl;
    return 1;
}

bool timeIsUp(Engine& engine, const Options& options) {
    return engine.quitRequested() || quitSignalled() ||
           (options.quitAfter && engine.time().realtimeSinceStartup + 1e-9 >= *options.quitAfter);
}
}  // namespace

int runHeadless(Engine& engine, const Options& options, ScriptRunner* script) {
    const float fixedDt = fixedFrameSeconds(options, script);
    // No display to wait for; the rate is read each frame, as the windowed loop does.
    FramePacer pacer(false);
    float dt = 0.f;
    return driveFrames(
        engine, FramePacing::AsFastAsItGoes,
        [&engine, options, script, fixedDt, pacer, dt]() mutable -> std::optional<int> {
            if (const auto status = scriptStep(engine, script)) return status;
            engine.frame(fixedDt > 0.f ? fixedDt : dt);
            if (timeIsUp(engine, options)) return stoppedStatus(script);
            // Fixed frames are a simulation: they run as fast as the machine goes.
            if (fixedDt <= 0.f) dt = pacer.wait(engine.time().targetFrameRate);
            return std::nullopt;
        });
}

int runWindowed(Engine& engine, platform::Platform& window, const Options& options,
                ScriptRunner* script) {
    const float fixedDt = fixedFrameSeconds(options, script);
    Input& input = *engine.findSystem<Input>();
    float dt = 0.f;
    bool shown = false;
    return driveFrames(
        engine, FramePacing::Display,
        [&engine, &window, &input, options, script, fixedDt, dt,
         shown]() mutable -> std::optional<int> {
            // How a run that ends without its screenshot ends: a caller waiting for the picture
            // must not take silence for one.
            // The window's events end the loop on a signal that came while it waited in the
            // background: that ends the run as a signal does.
            const auto ended = [&](std::optional<int> status) {
                if (!options.screenshot) return status ? *status : stoppedStatus(script);
                std::cerr << "quibbo: no screenshot taken: the run ended after "
                          << engine.time().realtimeSinceStartup << " s, before --screenshot-at "
                          << options.screenshotAt << " s\n";
                return 1;
            };
            if (!window.pumpEvents(engine, input)) return ended(std::nullopt);
            if (script) script->setScreenSize(glm::vec2(window.drawableSize()));
            if (const auto status = scriptStep(engine, script)) return ended(status);
            engine.frame(fixedDt > 0.f ? fixedDt : dt);
            // A screenshot needs the frame in the back buffer; otherwise a picture that did not
            // change stays on the screen as it is.
            if (options.screenshot &&
                engine.time().realtimeSinceStartup + 1e-9 >= options.screenshotAt) {
                window.render(engine);
                return window.saveScreenshot(*options.screenshot) ? 0 : 1;
            }
            if (window.renderIfChanged(engine)) {
                window.present();
                if (!shown)
                    log::info("First frame shown after " +
                              std::to_string(millisecondsSinceProcessStart()) + " ms");
                shown = true;
            }
            dt = window.waitForNextFrame(engine.time().targetFrameRate);
            if (timeIsUp(engine, options)) return ended(stoppedStatus(script));
            return std::nullopt;
        });
}

}  // namespace qb::app
