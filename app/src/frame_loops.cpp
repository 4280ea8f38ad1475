#include "frame_loops.h"

#include <chrono>
#include <iostream>
#include <optional>
#include <thread>

#include "engine/input/input.h"
#include "quit_signal.h"

namespace qb::app {

namespace {
using Clock = std::chrono::steady_clock;
constexpr double kScriptFrameSeconds = 1.0 / 60.0;

// Paces a loop that has no vsync to the target frame rate.
class FramePacer {
  public:
    explicit FramePacer(int targetFrameRate)
        : period_(std::chrono::duration<double>(1.0 / std::max(1, targetFrameRate))) {}
    void wait() {
        next_ += std::chrono::duration_cast<Clock::duration>(period_);
        const auto now = Clock::now();
        if (next_ > now)
            std::this_thread::sleep_until(next_);
        else
            next_ = now;  // fell behind: do not try to catch up in a burst
    }

  private:
    std::chrono::duration<double> period_;
    Clock::time_point next_ = Clock::now();
};

// 0: frames last as long as they really take.
double fixedFrameSeconds(const Options& options, const ScriptRunner* script) {
    return options.fixedDt.value_or(script ? kScriptFrameSeconds : 0.0);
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
    const double fixedDt = fixedFrameSeconds(options, script);
    FramePacer pacer(engine.time().targetFrameRate);
    auto last = Clock::now();
    for (;;) {
        if (const auto status = scriptStep(engine, script)) return *status;
        float dt;
        if (fixedDt > 0.0) {
            dt = static_cast<float>(fixedDt);
        } else {
            const auto now = Clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        engine.frame(dt);
        if (timeIsUp(engine, options)) return stoppedStatus(script);
        if (fixedDt <= 0.0) pacer.wait();
    }
}

int runWindowed(Engine& engine, platform::Platform& window, const Options& options,
                ScriptRunner* script) {
    const double fixedDt = fixedFrameSeconds(options, script);
    Input& input = *engine.findSystem<Input>();
    float dt = 0.f;
    while (window.pumpEvents(engine, input)) {
        if (script) script->setScreenSize(glm::vec2(window.drawableSize()));
        if (const auto status = scriptStep(engine, script)) return *status;
        engine.frame(fixedDt > 0.0 ? static_cast<float>(fixedDt) : dt);
        window.render(engine);
        if (options.screenshot &&
            engine.time().realtimeSinceStartup + 1e-9 >= options.screenshotAt) {
            return window.saveScreenshot(*options.screenshot) ? 0 : 1;
        }
        window.present();
        dt = window.waitForNextFrame(engine.time().targetFrameRate);
        if (timeIsUp(engine, options)) return stoppedStatus(script);
    }
    return 0;
}

}  // namespace qb::app
