#include "game_app.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <thread>

#include "command_line.h"
#include "data_dir.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine_setup.h"
#include "first_scene.h"
#include "game/scenes/scenes.h"
#include "script.h"
#include "settings.h"
#include "ui_commands.h"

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

int runHeadless(Engine& engine, const Options& options, ScriptRunner* script) {
    // 0: frames last as long as they really take.
    const double fixedDt = options.fixedDt.value_or(script ? kScriptFrameSeconds : 0.0);
    FramePacer pacer(engine.time().targetFrameRate);
    auto last = Clock::now();
    int status = 0;
    for (;;) {
        if (script) {
            const ScriptRunner::Status s = script->beforeFrame(engine);
            if (s == ScriptRunner::Status::Passed) {
                std::cout << "script passed" << std::endl;
                break;
            }
            if (s == ScriptRunner::Status::Failed) {
                std::cout << script->failure() << std::endl;
                status = 1;
                break;
            }
        }
        float dt;
        if (fixedDt > 0.0) {
            dt = static_cast<float>(fixedDt);
        } else {
            const auto now = Clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        engine.frame(dt);
        if (options.quitAfter && engine.time().realtimeSinceStartup + 1e-9 >= *options.quitAfter)
            break;
        if (engine.quitRequested()) break;
        if (fixedDt <= 0.0) pacer.wait();
    }
    return status;
}
}  // namespace

int run(const std::vector<std::string>& args) {
    const ParseResult parsed = parseCommandLine(args);
    if (!parsed.error.empty()) {
        std::cerr << "quibbo: " << parsed.error << "\n" << usage();
        return 2;
    }
    const Options& options = parsed.options;
    if (options.help) {
        std::cout << usage();
        return 0;
    }
    Settings settings;
    if (options.settingsFile) {
        SettingsResult loaded = loadSettings(*options.settingsFile);
        if (!loaded.error.empty()) {
            std::cerr << "quibbo: " << loaded.error << "\n";
            return 2;
        }
        settings = loaded.settings;
    }
    std::unique_ptr<ScriptRunner> script;
    if (options.script) {
        std::string error;
        script = ScriptRunner::load(*options.script, error);
        if (!script) {
            std::cerr << "quibbo: " << error << "\n";
            return 2;
        }
    }

    const std::filesystem::path dataDir = resolveDataDir(options.dataDir);
    ensureDataDir(dataDir);

    Engine engine;
    engine.time().targetFrameRate = settings.targetFrameRate;
    if (options.seed) engine.random().seed(*options.seed);
    const bool headless = options.headless || script;
    installSystems(engine, dataDir, !headless);
    if (script) addUiCommands(*script);
    quibbo::registerScenes(engine);
    if (const std::string error = startFirstScene(engine, options.scene, options.level);
        !error.empty()) {
        std::cerr << "quibbo: " << error << "\n";
        return 2;
    }

    const int status = runHeadless(engine, options, script.get());
    engine.applicationQuit();
    return status;
}

}  // namespace qb::app
